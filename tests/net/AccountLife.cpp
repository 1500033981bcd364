/*
 * Plays one account against a server in the same process, from its first boot into the next
 * season, and compares the client's global caches with what the server holds. Live drives it: the
 * stages send their requests through Ok, which throws on any code but zero, and the caches that
 * they leave must equal those after a fresh Boot. The stages share the account, the simulated
 * clock, the receipt counter and the caches. The test at the end searches the captured log for
 * each key gathered in secrets on the way.
 */
#include "net/AccountLife.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Attendance.h"
#include "data/BattlePass.h"
#include "data/Box.h"
#include "data/Championship.h"
#include "data/Chapter.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/Emoji.h"
#include "data/GiftBox.h"
#include "data/Items.h"
#include "data/LoginReward.h"
#include "data/Luckyshot.h"
#include "data/MailBox.h"
#include "data/MatchResults.h"
#include "data/NoticeInfo.h"
#include "data/RankingUserInfo.h"
#include "data/Shop.h"
#include "data/Skill.h"
#include "data/Spin.h"
#include "data/Tour.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/Dates.h"
#include "net/api/Account.h"
#include "net/api/AdReward.h"
#include "net/api/BattlePass.h"
#include "net/api/Box.h"
#include "net/api/Championship.h"
#include "net/api/Chapter.h"
#include "net/api/DailyMission.h"
#include "net/api/GiftBox.h"
#include "net/api/Items.h"
#include "net/api/Luckyshot.h"
#include "net/api/MailBox.h"
#include "net/api/Preload.h"
#include "net/api/Ranking.h"
#include "net/api/Shop.h"
#include "net/api/Spin.h"
#include "net/api/Stamina.h"
#include "net/api/Tour.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"

using namespace OV::Data;
using namespace std::chrono_literals;
namespace Http = OV::Http;

namespace {

// The stages edit the player in the server under this name, so ChangeIdentity, which renames the
// account, has to run after all of them.
constexpr char kNick[] = "Guest12345678";
constexpr auto kServerAhead = 3h;  // so that a date which nobody converts is found out
constexpr int kAlreadyClaimed = 301, kNotReady = 302, kNeedsReceipt = 1201, kReceiptUsed = 1202;

double MinutesUntil(const std::string& date) { return Dates::Until(date).count() / 60; }

// The number becomes the transaction's id, so using a number again presents the same purchase a
// second time.
std::string Receipt(const std::string& productId, int number) {
  return nlohmann::json{{"productId", productId}, {"transactionId", std::to_string(number)}}.dump();
}

// Whatever single replies change between two boots.
nlohmann::json Snapshot() {
  nlohmann::json caches = {
      {"gold", Account::coin},
      {"gems", Account::gem},
      {"tutorial", Account::tutorial_step},
      {"stamina", {Account::Stamina(), Account::staminaAdCount, Account::ticketPVPAdCount}},
      {"tickets", {Account::magicBoxTicket, Account::luckyshotTicket, Account::luckyshotFreeTicket}},
      {"deck", {Deck::pvp.character, Deck::pvp.golfclub, Deck::pvp.golfball}},
      {"missionPoints", {DailyMission::point, DailyMission::pointRewardGained}},
      {"pass", {BattlePass::step, BattlePass::maxPoint}},
      {"ads",
       {AdReward::freeBoxAvailable, AdReward::adBoxAvailable, AdReward::oneMoreBoxCount, AdReward::adEntranceTicket}},
      {"claimed", {MyLastResultInfo::rewardAcquired, Championship::MyLastResultInfo::rewardAcquired}}};
  // Golfers, clubs and balls share one array, in this order. With 16 golfers in front, a
  // difference reported at /items/17 is in the second club, and one at /items/41 in the first
  // ball. The last value sums the stats of the item's own kind, so that a level-up that leaves
  // them stale is noticed.
  const auto add = [&caches](const Item& item, float stat) {
    caches["items"].push_back(
        {item.owned, item.equiped, item.level, item.cur_piece, item.grade_card, item.up_price, stat});
  };
  for (const Character& golfer : CharacterList::list) add(golfer, golfer.ability_pos + golfer.bonus_reward);
  for (const GolfClub& club : GolfClubList::list) add(club, club.accuracy + club.guideline);
  for (const GolfBall& ball : GolfBallList::list) add(ball, ball.increase_accu);
  for (const Character& golfer : CharacterList::list) caches["skins"].push_back(golfer.skin_owns);
  for (const EmojiInfo& emoji : Emoji::list) caches["emoji"].push_back(emoji.available);
  // The price of an empty slot is taken as 0, so one that a former chest left behind makes no
  // difference.
  for (const BoxInfo& slot : Box::list)
    caches["chests"].push_back({slot.boxId, slot.isLock, slot.boxId ? slot.price : 0});
  for (const DailyMissionInfo& mission : DailyMission::list)
    caches["missions"].push_back({mission.id, mission.counter});
  for (const BattlePassInfo& step : BattlePass::list) caches["steps"].push_back({step.freeReward, step.passReward});
  return caches;
}

}  // namespace

// The process id keeps apart the folders of test runs that go on at the same time.
AccountLife::AccountLife() : folder(std::filesystem::temp_directory_path() / fmt::format("tandrel-life-{}", getpid())) {
  Clock::Simulate(std::chrono::sys_days(2030y / 5 / 6) + 1h);  // a Monday
  std::filesystem::create_directories(folder);
  // Written before the server starts on this folder. LevelUpAndArrangeDecks redeems the code
  // PIECES and lives on its contents: the level-ups there need the pieces, and setSkin the skin.
  std::ofstream(folder / "settings.json") << R"({"giftCodes": {"PIECES": [{"type": "character", "num": 50, "param": 1},
      {"type": "club", "num": 50, "param": 2}, {"type": "ball", "num": 50, "param": 2},
      {"type": "skin", "num": 1, "param": 2}, {"type": "emoji", "num": 1, "param": 2}, {"type": "luckyTicket", "num": 1}]}})";
  // The server's clock is derived from the simulated one, so a single Clock::Skip moves both sides
  // and the gap between them stays the same.
  server.emplace(LocalServer::Options{
      .dataDir = folder, .assetsDir = Assets::Root(), .clock = [] { return Clock::Now() + kServerAhead; }, .seed = 1});
  // The address is known only once the server is up, and it has to be set before the first
  // request.
  NetworkManager::_addrGameServer = server->Url();
  // These counters are static and outlive a test. FinishTheTutorial and WinAndOpenAChest expect
  // exactly 1 in them.
  LoginStat::winPVP = LoginStat::losePVP = 0;
}

// Takes things down in order: the loop is reset while the server still stands, and the folder goes
// only after the server that works in it. The log level is put back because the test raises it to
// Debug for the whole process.
AccountLife::~AccountLife() {
  Loop::Reset();
  Log::SetLevel(Log::Level::Info);
  server.reset();
  std::filesystem::remove_all(folder);
}

void AccountLife::Live() {
  // The order is part of the test. GoShopping buys the pass and the championship ticket that Claim
  // and PlayTheOtherModes use, for example, and leaves the gifts that Claim collects. The name
  // appears in the trace of a failure.
  const std::pair<const char*, void (AccountLife::*)()> stages[] = {
      {"tutorial", &AccountLife::FinishTheTutorial},
      {"chest", &AccountLife::WinAndOpenAChest},
      {"shop", &AccountLife::GoShopping},
      {"items", &AccountLife::LevelUpAndArrangeDecks},
      {"roulette", &AccountLife::SpinAndRefill},
      {"ads", &AccountLife::WatchAds},
      {"modes", &AccountLife::PlayTheOtherModes},
      {"claims", &AccountLife::Claim},
      {"rankings", &AccountLife::ReadTheRankings},
      {"season", &AccountLife::ComeBackNextSeason},
  };
  Arrive();
  for (const auto& [name, stage] : stages) {
    SCOPED_TRACE(name);
    (this->*stage)();
    // The replies' partial updates have to leave the caches as a whole new boot would.
    const nlohmann::json updated = Snapshot();
    Boot();
    // The difference is a JSON patch, so "[]" means equal, and a failure prints the path and value
    // of each cache that a reply left wrong.
    EXPECT_EQ(nlohmann::json::diff(updated, Snapshot()).dump(), "[]");
  }
  // These two stand outside the table and get no comparison: the first boots by itself after each
  // day, the second ends by switching between accounts.
  ComeBackDaily();
  ChangeIdentity();
  // An error that was logged on the way fails the test even if the expectations held.
  EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
}

// Sends the calls of a real start, one after the other. The rewards are cleared first, so that
// those found afterwards came with this boot; Arrive relies on that when it expects exactly one.
void AccountLife::Boot() {
  Reward::list.clear();
  for (const Http::RequestStarter call : Http::PreloadCalls()) Ok(call);
  RememberSecrets();
}

// Has to run after each call that may change the session or the account, or the search of the log
// would miss a key. As secrets is a set, an account's unchanged keys are kept once, while each new
// session adds an entry.
void AccountLife::RememberSecrets() {
  secrets.insert({NetworkManager::_sessionKey, NetworkManager::_userKey(), NetworkManager::_secretKey()});
}

// Sets the member to the amount rather than adding to it. The edit goes past the client, so the
// boot is what brings it into the caches.
void AccountLife::Give(const char* member, int amount) {
  server->EditPlayer(kNick, [=](nlohmann::json& player) { player[member] = amount; });
  Boot();
}

// Counting up first gives each purchase a transaction of its own and leaves the last number in
// receipts, with which GoShopping presents a used receipt again.
void AccountLife::Buy(const std::string& productId) { Ok(Http::Shop::PurchaseProduct, Receipt(productId, ++receipts)); }

// The first argument of BattleEnd marks the win; FinishTheTutorial sends 0 there and counts a
// loss.
void AccountLife::WinAMatch() {
  Ok(Http::Chapter::BattleBegin, 1);
  Ok(Http::Chapter::BattleEnd, 1, 1, 2, 1);
}

void AccountLife::Arrive() {
  const Reply version = Reply::Parse(Ok(Http::Account::CheckVersion));
  EXPECT_FALSE(version.Has("address"));
  EXPECT_NE(version.Text("arena"), "");
  Ok(Http::Account::Create, kNick);
  Ok(Http::Account::TermsAgree);
  Boot();

  EXPECT_EQ(std::tuple(Account::nick, Account::level, Account::tutorial_step, Account::unlockLevelClan),
            std::tuple(kNick, 1, 0, 1));
  EXPECT_EQ(Account::Stamina(), Account::maxStamina);
  // It is 01:00 for the client and 04:00 for the server, whose day ends in 20 hours. The same date
  // taken without conversion would seem 23 hours away.
  EXPECT_EQ(MinutesUntil(DailyMission::remainTime), 20 * 60);
  EXPECT_EQ(std::tuple(CharacterList::list.size(), GolfClubList::list.size(), GolfBallList::list.size()),
            std::tuple(16, 25, 25));
  EXPECT_EQ(std::tuple(Chapter::list.size(), Tour::list.size(), BattlePass::list.size()), std::tuple(6, 9, 30));
  EXPECT_EQ(Deck::GetCharacter(4)->owned, 1);
  EXPECT_EQ(CharacterList::Get(16)->owned, 0);
  EXPECT_EQ(Chapter::currentChapter, &Chapter::list.at(0));
  EXPECT_EQ(Tour::currentTour, &Tour::list.at(0));
  EXPECT_EQ(ChampionshipInfo::seasonState, SeasonState::Open);
  EXPECT_EQ(Reward::list.size(), 1u) << "the first day's attendance";
  EXPECT_NE(NoticeInfo::desc, "");
  // A new account has no past season to be paid for, so both rewards must read as taken.
  // ComeBackNextSeason expects the opposite.
  EXPECT_TRUE(MyLastResultInfo::rewardAcquired && Championship::MyLastResultInfo::rewardAcquired);
}

void AccountLife::FinishTheTutorial() {
  Ok(Http::Account::Tuto_log, "shot", 1, 315.5f, 2000.f, "Perfect");
  Ok(Http::Chapter::BattleEnd, 0, 0, 0, 0);
  // Even a lost match brings a chest here. Slot ids count from 1 and the list from 0, so slot 1 is
  // Box::list.at(0).
  const int slotId = BattleResult::boxSlotId;
  EXPECT_EQ(LoginStat::losePVP, 1);
  Boot();
  EXPECT_EQ(Account::tutorial_step, 1);

  Ok(Http::Box::OpenTreasureChestWithGem, slotId, Box::list.at(slotId - 1).price);
  EXPECT_EQ(Reward::chestId, 1);
  Ok(Http::AdReward::GetTutoOneMoreBox);
  Ok(Http::Account::IncreaseTutorialStep);
  Ok(Http::Account::TutorialDone);
  EXPECT_TRUE(Account::IsTutorialDone());
  // The tutorial's reward is looked for at the end, since others may stand before it in the list.
  EXPECT_EQ(Reward::list.back().num, Account::tutorial_reward);
}

void AccountLife::WinAndOpenAChest() {
  const std::uint64_t goldBefore = Account::coin;
  WinAMatch();
  EXPECT_EQ(LoginStat::winPVP, 1);
  // A smaller number is a better rank, so a win has to lower it.
  EXPECT_LT(BattleResult::rank_to, BattleResult::rank_from);
  EXPECT_TRUE(FindBy(RankingChange::ranking.list, &RankingInfo::nick, kNick));
  // A copy, because the boot refills the list and opening the chest empties the slot, while the
  // box's id and unlock time are still compared afterwards.
  const BoxInfo won = Box::list.at(BattleResult::boxSlotId - 1);
  Boot();
  // The fee is paid at the start and the winnings come at the end: 1000 gold, a fee of 100, a
  // reward of 180 and a bonus of 20 would make 1100.
  EXPECT_EQ(Account::coin,
            goldBefore - Chapter::currentChapter->enter_fee + BattleResult::reward + BattleResult::rewardBonus);

  Ok(Http::Box::UnlockTreasureChest, won.slotId);
  EXPECT_EQ(MinutesUntil(Box::Get(won.slotId)->remainTime), won.unlockTime);
  // An expected refusal goes through Await, since Ok would throw. The skip below covers just the
  // unlock time, so the chest has to open at the very minute it is due.
  EXPECT_EQ(Await(Http::Box::OpenTreasureChest, won.slotId).code, kNotReady);
  Clock::Skip(std::chrono::minutes(won.unlockTime));
  Ok(Http::Box::OpenTreasureChest, won.slotId);
  EXPECT_EQ(Reward::chestId, won.boxId);
  EXPECT_GE(Reward::list.size(), 5u);

  // A plain chest brings the offer of one more.
  server->EditPlayer(kNick, [](nlohmann::json& player) { player["oneMoreEarned"] = true; });
  Ok(Http::AdReward::GetOneMoreBox);
}

void AccountLife::GoShopping() {
  const std::uint64_t gemsBefore = Account::gem;
  Buy("golf_gem_5");
  // Products count from 1 and tables from 0: golf_gem_5 is row 4 here, and gold 2 and daily
  // special 2 are row 1 below.
  EXPECT_EQ(Account::gem, gemsBefore + Shop::gemTable.at(4).num);
  EXPECT_EQ(Await(Http::Shop::PurchaseProduct, Receipt("golf_gem_5", receipts)).code, kReceiptUsed);
  Ok(Http::Shop::Gold, 2);
  EXPECT_EQ(Reward::list.at(0).num, Shop::goldTable.at(1).num);
  Ok(Http::Shop::BuyTreasureChest, Shop::shopBoxTable.at(0).boxId);
  EXPECT_EQ(Reward::chestId, Shop::shopBoxTable.at(0).boxId);

  // Copied before the purchase, whose reply updates the table. The refresh further down has to set
  // the row's count back to 0.
  const DailySpecialInfo special = Shop::dailySpecialTable.at(1);
  Ok(Http::Shop::BuyDailySpecial, 2, static_cast<int>(special.type), special.num);
  EXPECT_EQ(Shop::dailySpecialTable.at(1).count, 1);
  EXPECT_TRUE(Reward::list.empty());
  EXPECT_FALSE(Shop::staterPackInfo.isPurchased);
  Ok(Http::Shop::RefreshDailySpecial);
  EXPECT_EQ(std::pair(Shop::dailyRefresh, Shop::dailySpecialTable.at(1).count), std::pair(1, 0));

  // Both offers are bought next, and at(0) would throw if the third had nothing on sale on the
  // simulated day. The sixth is bought without a receipt, unlike the third.
  EXPECT_FALSE(Shop::popupStoreTable6.empty() || Shop::popupStoreTable3.empty());
  Ok(Http::Shop::BuySpecialProduct6);
  Buy(fmt::format("golf_specialproduct3_{}", Shop::popupStoreTable3.at(0).productId));
  for (const char* product :
       {"golf_starterpack", "golf_premiumdeal", "golf_skiprewardads", "golf_battlepass", "golf_championshipticket"})
    Buy(product);
  EXPECT_GT(GiftBox::giftCount, 0);

  const Object bridge;
  bool premium = false;
  Account::payingUserSeen.Connect(&bridge, [&premium] { premium = true; });
  // Give also boots, and that boot is the first since the purchases. The signal has to be
  // connected before it, or the paying user would be missed. The ticket pays for the magic chest
  // below.
  Give("magicTickets", 1);
  EXPECT_TRUE(premium && Account::skipRewardAds && Shop::staterPackInfo.isPurchased && BattlePass::buyBattlepass);
  EXPECT_FALSE(Shop::premiumDeal);
  EXPECT_TRUE(Shop::popupStoreTable6.empty() && Shop::popupStoreTable3.empty());
  Ok(Http::Shop::OpenMagicChest);
  // The reply leaves the used ticket in the cache. Without this line the cache would hold one more
  // than the server, and the comparison in Live would fail.
  --Account::magicBoxTicket;  // as its popup does

  // What is sold for money has to be refused when it is asked for directly, without a receipt,
  // even after Buy has paid for the same kind of product. The two calls after the loop stand apart
  // because they take an argument.
  for (const Http::RequestStarter call :
       {Http::Shop::StartPack, Http::Shop::BuyPremiumDeal, Http::Shop::BuySpecialProduct1,
        Http::Shop::BuySpecialProduct2, Http::Shop::BuySpecialProduct3, Http::Shop::BuySpecialProduct4,
        Http::Shop::BuySpecialProduct7, Http::Shop::BuySkipRewardAds, Http::BattlePass::BuyBattlepass,
        Http::Championship::IncreaseTicket, Http::Luckyshot::BuyLuckyshotTicket}) {
    EXPECT_EQ(Await(call).code, kNeedsReceipt);
  }
  EXPECT_EQ(Await(Http::Shop::Gem, 1).code, kNeedsReceipt);
  EXPECT_EQ(Await(Http::Shop::BuySpecialProduct5, 1).code, kNeedsReceipt);
}

void AccountLife::LevelUpAndArrangeDecks() {
  Ok(Http::GiftBox::GetCodeGift, "PIECES");
  // A reference into the cache, so the level-up has to show through it. The numbers before it are
  // therefore copied: 50 pieces and a need of 10 would give level 2, prev_piece 50 and cur_piece
  // 40.
  const Item& club = *GolfClubList::Get(2);
  const int pieces = club.cur_piece, needed = club.grade_card;
  for (int level = 2; level <= 3; ++level) {
    Ok(Http::Character::levelUp, 1);
    Ok(Http::GolfBall::levelUp, 2);
  }
  Ok(Http::GolfClub::levelUp, 2);
  EXPECT_EQ(std::tuple(club.level, club.prev_piece, club.cur_piece), std::tuple(2, pieces, pieces - needed));
  EXPECT_GT(GolfClubList::Get(2)->accuracy_increase, 0);

  Ok(Http::Character::setSkin, 1, 2);
  Ok(Http::Character::setItem, 2);
  Ok(Http::GolfClub::setItem, 2);
  Ok(Http::GolfBall::setItem, 2);
  // The second argument is the deck, counted from 1, while the arrays count from 0: deck 1 is
  // Deck::character[0], deck 3 is Deck::golfball[2].
  Ok(Http::Character::setDeckItem, 2, 1);
  Ok(Http::GolfClub::setDeckItem, 2, 2);
  Ok(Http::GolfBall::setDeckItem, 2, 3);
  EXPECT_EQ(std::tuple(Deck::character[0], Deck::golfclub[1], Deck::golfball[2]), std::tuple(2, 2, 2));
  // Puts club 2, so far assigned to deck 2, into deck 3. DeckId has to follow, and ReadTheRankings
  // finds the club there in the profile.
  Ok(Http::Deck::setDeckItem, static_cast<int>(DeckType::PVP), static_cast<int>(RewardType::GolfClub), 2, 3);
  EXPECT_EQ(club.DeckId(), 3);
}

void AccountLife::SpinAndRefill() {
  // Rounds 0 and 2 spin for free, 1 and 3 for gems, so each kind has to become available again
  // after it was used.
  for (int round = 0; round < 4; ++round) {
    const bool free = round % 2 == 0;
    if (free) Ok(Http::Spin::GetPVPSpin);
    Ok(Http::Spin::GetInfo);
    // Copied before the claim, while the index still tells which prize was drawn.
    const SpinInfo prize = free ? Spin::freeSpinList.at(Spin::freeSpinIndex) : Spin::gemSpinList.at(Spin::gemSpinIndex);
    Ok(free ? Http::Spin::GetFreeReward : Http::Spin::GetGemReward, true);
    EXPECT_FALSE(Spin::isAvailable);
    // The claim asks for double, so a prize of 50 pays 100. A skill is not doubled: its id is
    // added at the end of the list.
    if (prize.type == RewardType::Skill) {
      EXPECT_EQ(Skill::skills.at(Skill::skills.size() - 1), prize.param);
    } else {
      EXPECT_EQ(Reward::list.at(0).num, 2 * prize.num);
    }
  }
  Ok(Http::Stamina::IncreaseTicketByAd);
  // Read after the refill by ad, so that the difference is the gem refill alone.
  const int tickets = Account::TicketPVP();
  Ok(Http::Stamina::IncreaseTicketByGem);
  EXPECT_EQ(Account::TicketPVP(), tickets + Account::ticketGemRefillAmount);
  // The refills of the tour fill the same stamina as the others, so one reading before each call
  // serves for all four.
  for (const Http::RequestStarter refill : {Http::Stamina::IncreaseStaminaByAd, Http::Stamina::IncreaseStaminaByGem,
                                            Http::Tour::IncreaseStaminaByAd, Http::Tour::IncreaseStaminaByGem}) {
    const int stamina = Account::Stamina();
    Ok(refill);
    EXPECT_GT(Account::Stamina(), stamina);
  }
}

void AccountLife::WatchAds() {
  Ok(Http::AdReward::GetFreeReward);
  EXPECT_GT(MinutesUntil(AdReward::freeRewardRemainTime), 0);
  Ok(Http::AdReward::GetAdReward);
  // The reward for an ad is the second row of the list.
  EXPECT_EQ(Reward::list.at(0).num, AdReward::list.at(1).num);
  Ok(Http::AdReward::GetFreeBox);
  Ok(Http::AdReward::GetAdBox);
  EXPECT_FALSE(AdReward::freeBoxAvailable || AdReward::adBoxAvailable);
  Ok(Http::AdReward::IncreaseAdEntranceTicket);
  EXPECT_EQ(AdReward::adEntranceTicket, 1);
  Ok(Http::AdReward::UseAdEntranceTicket);
  // Walks a copy, because a reply that changes the table would otherwise pull it from under the
  // loop.
  for (const AdRewardInfo& reward : std::vector(AdReward::flyingRewardTable))
    Ok(Http::AdReward::GetFlyingReward, reward.id);
  EXPECT_FALSE(AdReward::IsAvailableFlyingReward());
}

void AccountLife::PlayTheOtherModes() {
  // Copied, since finishing the tour moves currentTour on to the next, which is chapter 2 after
  // the boot below.
  const TourInfo tour = *Tour::currentTour;
  const int stamina = Account::Stamina();
  Ok(Http::Tour::BeginGame, tour.chapter);
  EXPECT_EQ(Account::Stamina(), stamina - tour.stamina);
  // The call numbers holes from 0 and reports two balls for each, so a tour of 3 holes has to end
  // with a count of 6.
  for (int hole = 1; hole <= tour.hole; ++hole) Ok(Http::Tour::ClearHole, hole - 1, 2, 1, 0);
  EXPECT_TRUE(Spin::isAvailable);
  EXPECT_EQ(TourResult::holeClearChest, tour.Boxes().at(tour.AddRewardTotalCount() - 1));
  Ok(Http::Tour::EndGame);
  EXPECT_EQ(std::tuple(TourResult::resultHole, TourResult::resultBallCount, TourResult::nextTour),
            std::tuple(tour.hole, 2 * tour.hole, true));

  Ok(Http::Championship::BeginGame, true);
  // Four holes at 1500 each make the 6000 that the result has to show.
  for (int hole = 1; hole <= 4; ++hole) Ok(Http::Championship::ClearHole, hole - 1, 1500, 1, hole);
  Ok(Http::Championship::EndGame);
  EXPECT_EQ(std::pair(ChampionshipResult::resultTime, Championship::Ranking::myRank.hole), std::pair(6000, 4));
  Boot();
  // The reward's box id is a slot, counted from 1. The boot shows that the server put a chest
  // there too.
  EXPECT_NE(Box::list.at(ChampionshipResult::rewardBoxId - 1).boxId, 0);
  EXPECT_EQ(Tour::currentTour->chapter, 2);
  // The game used up the free ticket, and the one bought in GoShopping is still there.
  EXPECT_EQ(std::pair(ChampionshipInfo::freeTicket, ChampionshipInfo::ticket), std::pair(0, 1));

  for (const int game : {LuckyshotReward::kFreeGame, LuckyshotReward::kPremiumGame}) {
    Ok(Http::Luckyshot::BeginGame, game);
    const int balls = Luckyshot::ball;
    Ok(Http::Luckyshot::EndGame, 2, "map");
    EXPECT_EQ(Luckyshot::ball, balls - 1);
  }
  // Both games ended with result 2, which pays row 1 of each list. Their rewards stand in the list
  // together, the free game's first.
  EXPECT_EQ(Reward::list.at(0).num, Luckyshot::freeRewardList.at(1).num);
  EXPECT_EQ(Reward::list.at(1).num, Luckyshot::premiumRewardList.at(1).num);
}

void AccountLife::Claim() {
  const int level = Account::level;
  int levelUps = 0;
  // One win is there already from WinAndOpenAChest. The level is compared around each match, and a
  // win that raised it by two would fail the sum below, which counts one step for each.
  while (Account::win < 10) {
    const int levelBefore = Account::level;
    WinAMatch();
    Ok(Http::Account::GetInfo);
    if (Account::level == levelBefore) continue;
    ++levelUps;
    EXPECT_NE(BattleResult::levelReward.type, RewardType::None) << "a level-up pays";
    EXPECT_EQ(Account::maxExp, BattleResult::nextMaxExp);
  }
  EXPECT_EQ(Account::level, level + levelUps);
  EXPECT_GT(levelUps, 0);
  EXPECT_EQ(BattleResult::specialRewardWin, 10);
  Boot();
  EXPECT_GE(Chapter::currentChapter->chapter, 2);

  // Searches anew each time, since a claim may rewrite the list that the last pointer led into.
  // The loop ends only because a claimed mission no longer counts as complete.
  const auto complete = [] { return FindBy(DailyMission::list, &DailyMissionInfo::IsComplete, true); };
  while (const DailyMissionInfo* mission = complete()) Ok(Http::DailyMission::GainDailyMissionReward, mission->id);
  Ok(Http::DailyMission::GetDailyMissionPointReward);
  EXPECT_EQ(Reward::chestId, DailyMission::pointRewardBoxId);

  Ok(Http::BattlePass::UnlockStepByGem, BattlePass::step + 1);
  Ok(Http::BattlePass::GetReward, 1, Http::BattlePass::kFreeGift);
  // This side of the step needs the pass bought in GoShopping. A second claim has to be refused
  // rather than paid again.
  Ok(Http::BattlePass::GetReward, 1, Http::BattlePass::kPassGift);
  EXPECT_EQ(Await(Http::BattlePass::GetReward, 1, Http::BattlePass::kPassGift).code, kAlreadyClaimed);

  EXPECT_EQ(Reply::Parse(Ok(Http::GiftBox::GetGiftCount)).Int("giftCount"), std::ssize(GiftBox::list));
  for (const GiftInfo& gift : std::vector(GiftBox::list)) Ok(Http::GiftBox::GetGift, gift.giftId);
  // Deleting one mail has to empty the box, so exactly one is expected in it.
  Ok(Http::MailBox::DeleteMailBox, MailBox::list.at(0).seq);
  EXPECT_TRUE(GiftBox::list.empty() && MailBox::list.empty());
}

void AccountLife::ReadTheRankings() {
  // The first pair fixes the type that the braced ones take. Each call is checked against the page
  // it has to fill, so a reply stored in the wrong ranking is noticed.
  for (const auto& [call, page] : {std::pair(&Http::Ranking::GetLeagueRankingTop, &LeagueRanking::ranking),
                                   {Http::Ranking::GetLocalRankingTop, &LocalRanking::ranking},
                                   {Http::Ranking::GetWorldRankingTop, &WorldRanking::ranking}}) {
    Ok(call);
    EXPECT_EQ(std::pair(page->myRank.nick, page->myRank.prize),
              std::pair(Account::nick_unique, static_cast<int>(Account::prize)));
    EXPECT_EQ(page->list.at(1).rank, 2);
    EXPECT_EQ(page->rewardList.at(0).type, RewardType::Gem);
  }
  Ok(Http::Ranking::GetHallOfFame);
  Ok(Http::Championship::GetRankingList);
  Ok(Http::Championship::GetHallOfFame);
  EXPECT_NE(Ranking::hallOfFame.at(0).rankDate, "");
  EXPECT_NE(Championship::Ranking::hallOfFame.at(0).rankDate, "");
  EXPECT_GT(Championship::Ranking::list.at(0).hole, 0);
  EXPECT_GT(Championship::Ranking::rewardList.at(0).rewardList.at(0).num, 0);

  // Looks up a rival first and then the player, so the second profile has to replace the first.
  Ok(Http::Account::GetUserInfo, WorldRanking::ranking.list.at(0).nick);
  EXPECT_EQ(RankingUserInfo::level, WorldRanking::ranking.list.at(0).level);
  Ok(Http::Account::GetUserInfo, kNick);
  EXPECT_EQ(std::pair(RankingUserInfo::deck[0].characterLevel, RankingUserInfo::deck[2].clubId), std::pair(3, 2));
}

void AccountLife::ComeBackNextSeason() {
  // Goes right to the end of the season, in whole minutes, so the boot is the first of the new
  // one.
  Clock::Skip(std::chrono::minutes(static_cast<int>(MinutesUntil(Account::seasonEndTime))));
  Boot();
  EXPECT_FALSE(MyLastResultInfo::rewardAcquired || Championship::MyLastResultInfo::rewardAcquired);
  EXPECT_EQ(Account::prize, 0u);
  // Cleared before each claim, so that what is found afterwards came from that call and not from
  // the boot.
  Reward::list.clear();
  Ok(Http::Ranking::GetMyLastResultReward);
  EXPECT_FALSE(Reward::list.empty());
  Reward::list.clear();
  Ok(Http::Championship::GetMyLastResultReward);
  EXPECT_EQ(Reward::list.at(0).num, Championship::MyLastResultInfo::rewardList.at(0).num);
}

void AccountLife::ComeBackDaily() {
  // Starts at 2 because the boot in ComeBackNextSeason counted as day 1 of these logins.
  for (int day = 2; day <= 3; ++day) {
    Clock::Skip(24h);
    Boot();
    EXPECT_EQ(LoginReward::day, day);
  }
  EXPECT_EQ(Attendance::day, 3);
  // WatchAds used up the free box and Claim earned mission points, so both have to start afresh
  // with the new day.
  EXPECT_TRUE(AdReward::freeBoxAvailable);
  EXPECT_EQ(DailyMission::point, 0);
  // The second argument picks the reward by its index from 0, so 1 is rewards[1].
  Ok(Http::Account::GetLoginReward, 3, 1);
  const Prize& chosen = LoginReward::table.at(0).rewards[1];
  EXPECT_TRUE(Reward::Get(chosen.type, chosen.param));
}

void AccountLife::ChangeIdentity() {
  Ok(Http::Account::UpdateThum, 1);
  // A letter outside ASCII and a space show whether the name survives the encoding in both
  // directions.
  Ok(Http::Account::ChangeNick, "Ünal K");
  Ok(Http::Account::SetFacebookId, "f");
  Ok(Http::Account::SetAppleId, "a", "Ann");
  Ok(Http::Account::SetGoogleId, "g");
  EXPECT_EQ(Account::nick, "Ünal K");
  EXPECT_GT(Account::GetProfileThumId().size(), 2u);
  for (const auto& [check, token] : {std::pair(&Http::Account::CheckFacebookId, "f"),
                                     {Http::Account::CheckAppleId, "a"},
                                     {Http::Account::CheckGoogleId, "g"}}) {
    EXPECT_EQ(Reply::Parse(Ok(check, token)).Text("nick"), "Ünal K");
    // An unknown token is no error: the code is still 0, or Ok would throw, and only the missing
    // nick tells that nobody has it.
    EXPECT_FALSE(Reply::Parse(Ok(check, "unknown")).Has("nick"));
  }

  // The reply is not used. Taking it as a parameter makes the call that switches the account run
  // before the login in here, which then belongs to the new account.
  const auto levelAfter = [this](const std::string&) {
    Ok(Http::Account::Login);
    RememberSecrets();
    Ok(Http::Account::GetInfo);
    return Account::level;
  };
  // Claim has raised this above 1, so a level of 1 means a fresh account and this level the old
  // one, found again by its token.
  const int level = Account::level;
  EXPECT_EQ(levelAfter(Ok(Http::Account::CreateWithFacebookId, "f2")), 1);
  EXPECT_EQ(levelAfter(Ok(Http::Account::GetFacebookId, "f")), level);
  EXPECT_EQ(levelAfter(Ok(Http::Account::CreateWithAppleId, "a2", "Ann")), 1);
  EXPECT_FALSE(Settings::Has("GoogleLogin"));
  EXPECT_EQ(levelAfter(Ok(Http::Account::GetAppleId, "a", "Ann")), level);
  EXPECT_EQ(levelAfter(Ok(Http::Account::CreateWithGoogleId, "g2")), 1);
  EXPECT_EQ(levelAfter(Ok(Http::Account::GetGoogleId, "g")), level);
}

TEST_F(AccountLife, TheCachesFollowTheServerFromTheFirstBootToTheNextSeason) {
  // The lowest threshold lets the most through, which makes the search for secrets below count.
  Log::SetLevel(Log::Level::Debug);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Live();
  // Fetching the text also ends the capture, so what is printed on a failure reaches the real
  // output.
  const std::string logged = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  if (HasFailure()) std::cout << logged;

  // Four accounts' keys, and a session for every boot.
  EXPECT_GT(secrets.size(), 2u * 4 + 10);
  for (const std::string& secret : secrets) {
    // A short key could turn up in the log by chance, so the length is checked before the search.
    ASSERT_GE(secret.size(), 16u);
    EXPECT_EQ(logged.find(secret), std::string::npos) << "a secret was logged";
  }
}
