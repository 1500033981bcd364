// Seeking a match alone, paying for it, and the refills.
#include "harness/Matchmaking.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "data/Account.h"
#include "data/Chapter.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/director/Director.h"
#include "play/director/StageTables.h"
#include "screens/matchmaking/MatchCard.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using OV::Data::Account;

// The first chapter of the loaded list. The fees expected below are read from it, so they follow
// the chapter data, and at() throws if the list is empty.
const OV::Data::ChapterInfo& Stadium() { return OV::Data::Chapter::list.at(0); }

// The card's portrait shows the golfer who stands above it, in the same outfit: a golfer's first outfit is picture 1 to
// 16 by golfer, and the last eight pictures are these golfers in the outfit given.
void ExpectTheRivalsFaceIsItsGolfer(Game& game) {
  // Pairs of golfer and outfit. The order matters, because a pair's position gives its picture:
  // {1, 2} is picture 17 and {16, 2} is picture 24.
  constexpr std::array<std::pair<int, int>, 8> kOtherOutfits = {
      {{1, 2}, {5, 2}, {9, 2}, {12, 4}, {13, 4}, {14, 2}, {15, 2}, {16, 2}}};
  const PvPPlayerData& card = PVPManager::Instance()->rivalData;
  const int golfer = card.characterId.at(0), outfit = card.characterSkinId.at(0);
  const auto other = std::ranges::find(kOtherOutfits, std::pair{golfer, outfit});
  // An unlisted pair would otherwise give 17 + 8 = 25, a picture past the last. ASSERT leaves only
  // this helper; the calling test goes on, marked as failed.
  ASSERT_TRUE(outfit == 1 || other != kOtherOutfits.end()) << "golfer " << golfer << " wears an outfit with no picture";
  // Golfer 5 in outfit 1 gives 5, hence thum_cha_05. Golfer 12 in outfit 4 stands at index 3, so
  // 17 + 3 gives thum_cha_20.
  const int portrait = outfit == 1 ? golfer : 17 + (other - kOtherOutfits.begin());
  EXPECT_EQ(game.Find("Other/Picture")->Get<Image>()->sprite.Name(), Format("UI_NEW/thum/thum_cha_{0:D2}", portrait))
      << "golfer " << golfer << " in outfit " << outfit;
}

TEST(Search, ALonePlayerPaysOnceAndMeetsTheComputer) {
  Game game;
  Lobby::EnterAsRegular(game);
  const std::uint64_t gold = Account::coin;
  Matchmaking::TapPlay(game);
  // The search runs for a while before it is left, and the longer wait afterwards gives a late
  // charge time to show up in the player's record.
  game.Wait(3);
  game.Tap("ChapterSearchPage/Back");
  game.Wait(10);
  EXPECT_EQ(game.Player()["gold"], gold);

  Matchmaking::TapPlay(game);
  const std::string rival = game.TextOf("Other/Name");
  ExpectTheRivalsFaceIsItsGolfer(game);
  // Once a rival is shown there is no way back, and by then the fee has been taken exactly once,
  // the cancelled search having cost nothing. The game's own counter and the player's record must
  // agree on it.
  EXPECT_FALSE(game.CanTap("ChapterSearchPage/Back"));
  EXPECT_EQ(Account::coin, gold - Stadium().enter_fee);
  EXPECT_EQ(game.Player()["gold"], Account::coin);

  game.WaitForScene("GameScene");
  MatchPlayer player(game);
  player.WaitForTurn();
  EXPECT_FALSE(MatchPlayer::Director().IsPvP);
  // The name read on the search page must turn up in the match, so the rival who was announced is
  // the one played.
  EXPECT_TRUE(game.SeesText(rival));
  // Read with the match already under way, so the increase of one below comes from playing it to
  // its end and not from entering.
  const int plays = game.Player()["plays"];
  player.PlayToResult();
  player.LeaveResult();
  EXPECT_EQ(game.Player()["plays"], plays + 1);
}

TEST(Search, EntryByGemsNeedsTheGems) {
  Game game;
  Lobby::EnterAsRegular(game, [](json& player) { player["gold"] = 0; });
  // Only the game's own counter is lowered, to one gem below the fee; exchange hands back the real
  // amount for later. Gold is zero so that the play button leads to the entrance popup instead of
  // paying in gold.
  const std::uint64_t gems = std::exchange(Account::gem, Stadium().enter_fee_gem - 1);
  Matchmaking::TapPlay(game);
  game.Tap("AdEntrancePopup/ByGem");
  game.Tap("GoToShopPopup/Close");
  EXPECT_FALSE(game.Sees("ChapterSearchPage"));

  // With the real balance back, the same taps must now lead to a rival and cost exactly one gem
  // fee.
  Account::gem = gems;
  Matchmaking::TapPlay(game);
  game.Tap("AdEntrancePopup/ByGem");
  game.WaitFor("ChapterSearchPage/Found");
  EXPECT_EQ(Account::gem, gems - Stadium().enter_fee_gem);
  EXPECT_EQ(game.Player()["gems"], Account::gem);
}

// The arena charges the real balance. The counters may lag behind it, and then stop at zero rather than wrap round.
TEST(Search, ACounterShortOfTheFeeStopsAtZero) {
  // A new Game for each currency, so the first pass leaves nothing behind for the second.
  for (const bool byGems : {false, true}) {
    Game game;
    Lobby::EnterAsRegular(game, [&](json& player) {
      if (byGems) player["gold"] = 0;
    });
    Matchmaking::TapPlay(game);
    if (byGems) game.Tap("AdEntrancePopup/ByGem");
    // A reference to the game's own counter, so the value set here is the very one that the fee is
    // taken from.
    std::uint64_t& counter = byGems ? Account::gem : Account::coin;
    // Lowered only after entry was asked for, so the entry itself began with the full balance. The
    // counter is unsigned: with a fee of 50, a plain 1 - 50 would give 18446744073709551567.
    counter = 1;
    game.WaitFor("ChapterSearchPage/Found");
    EXPECT_EQ(counter, 0u) << (byGems ? "gems" : "gold");
  }
}

TEST(Search, OnlyAWatchedAdPaysForARefillOrAnEntry) {
  Game game;
  Lobby::EnterAsRegular(game, [](json& player) { player["gold"] = 0; });
  const int stamina = Account::stamina;
  const std::uint64_t gems = Account::gem;
  game.Tap("TopBar/Stamina");
  // Skip comes first. The check at the top of the second pass then proves that the skipped ad gave
  // nothing; what the watched ad gives is checked after the loop.
  for (const char* choice : {"TestAdSheet/Skip", "TestAdSheet/Watch"}) {
    game.Wait(3);  // for the next ad to load
    EXPECT_EQ(Account::stamina, stamina);
    game.Tap("StaminaPopup/ByAd");
    game.Tap(choice);
  }
  game.Tap("MessagePopup/Ok");
  EXPECT_EQ(Account::stamina, stamina + Account::staminaAdRefillAmount);

  Matchmaking::TapPlay(game);
  game.Wait(3);
  game.Tap("AdEntrancePopup/ByAd");
  game.Tap("TestAdSheet/Watch");
  game.WaitFor("ChapterSearchPage/Found");
  // The entry is counted and no ad ticket is left over. The gem check after it covers both the
  // refill and the entry.
  EXPECT_EQ(game.Player()["battleStadium"], 1);
  EXPECT_EQ(game.Player()["adEntryTickets"], 0);
  EXPECT_EQ(Account::gem, gems);
}

TEST(Search, ACardSurvivesTheWireAndUnknownItemsReadAsTheFirst) {
  Game game;
  Lobby::EnterAsRegular(game);
  // The C++ literal holds a single backslash. Together with the angle brackets it shows that the
  // nickname is escaped in the JSON and comes back unaltered.
  Account::nick = "a\\b<color=red>";
  json card = json::parse(WriteMatchCard(2));
  EXPECT_EQ(card.size(), 29u);
  // The values are strings, as on a real card. One item is too high, one is negative, and the
  // club's name disagrees with its type; the name read back must be the club's own, not the one
  // sent.
  card.update({{"CharacterType", "99"}, {"GolfBallType3", "-4"}, {"GolfStickName", "forged"}, {"team", "blue"}});
  PVPManager& link = *PVPManager::Instance();
  // The card goes through text once more, wrapped as the server's reply would be, so the normal
  // parsing is what gets tested.
  link.SetPvPRivalData(OV::Data::Reply::Parse(json{{"opponentData", card}}.dump()));
  EXPECT_EQ(link.rivalData.nick, Account::nick);
  EXPECT_EQ(link.rivalData.StageNumber, 2);
  EXPECT_EQ(link.rivalData.SelectCharacter, 1);
  EXPECT_EQ(link.rivalData.golfBallId.at(2), 1);
  EXPECT_EQ(link.rivalData.GolfStickName, OV::Data::GolfClubList::GetCurrent()->name());
  EXPECT_TRUE(link.IsHost);
}

// With no club or ball in the first slot the card names item 1, and for the ball it leaves out the name and grade.
TEST(Search, ACardWithoutAClubOrABallNamesTheFirst) {
  Game game;
  Lobby::EnterAsRegular(game);
  OV::Data::Deck::SetGolfClub(1, 0);
  OV::Data::Deck::SetGolfBall(1, 0);
  const json card = json::parse(WriteMatchCard(1));
  // Two fewer than the 29 of a full card: the ball's name and grade. The club keeps both keys,
  // with "1" as their value.
  EXPECT_EQ(card.size(), 27u);
  for (const char* key :
       {"GolfStickType", "GolfStickLevel", "GolfStickName", "GolfStickGrade", "GolfBallType", "GolfBallLevel"}) {
    EXPECT_EQ(card.at(key), "1") << key;
  }
  EXPECT_FALSE(card.contains("GolfBallName") || card.contains("GolfBallGrade"));
}

TEST(Search, ALongAbsenceEndsTheSessionAndRestartsTheGame) {
  Game game;
  Lobby::EnterAsRegular(game);
  // The limit is inclusive: 179 seconds away keep the session and 180 end it. The second absence
  // falls after play was tapped, so the match connection has to go as well.
  game.Minimise(179s);
  EXPECT_EQ(Scenes::Current(), "UI");
  Matchmaking::TapPlay(game);
  game.Minimise(180s);
  EXPECT_EQ(Scenes::Current(), "Boot");
  EXPECT_FALSE(NetworkManager::IsConnected());
}

// The host's holes may come in the same frame as the arena's word that both sides have loaded. A guest still plays
// the other player then, not the computer.
TEST(Loader, AGuestWhoseHolesComeWithTheReadyNoticePlaysInRealTime) {
  Game game;
  Lobby::EnterAsRegular(game);
  NetworkManager& network = *NetworkManager::Instance();
  PVPManager& link = *PVPManager::Instance();
  link.TutorialDataSet();
  // Set after the call above, so that whatever the call writes cannot make this side the host
  // again.
  link.IsHost = false;
  network._matchStart = true;  // as after the battle start against another player
  OV::Data::Chapter::currentChapter = &OV::Data::Chapter::list.at(0);
  Settings::SetInt("GameType", 0);
  Scenes::Load("Loading");
  // The callback is set once the loader is ready for the host's holes. Sent any sooner, they might
  // find nobody waiting.
  game.WaitUntil([&] { return static_cast<bool>(link.mapListAction); }, "the loader to wait for the host");
  game.Wait(1);

  json holes;
  // A null json has size 0 and turns into an object at the first insertion, so the holes get the
  // keys "0", "1", "2" in the order drawn.
  for (const std::string& hole : StageNameData::Load(Stadium().chapter)->DrawHoles())
    holes[std::to_string(holes.size())] = hole;
  // No frame passes between this flag and the holes, which is the coincidence under test. A Step
  // or Wait in between would undo it.
  network._bLoadingDone = true;
  link.Receive(PROTOCOL::PROTOCOL_MAP_INIT, OV::Data::Reply::Parse(holes.dump()));
  game.WaitForScene("GameScene");
  game.Step();
  EXPECT_TRUE(MatchPlayer::Director().IsPvP);
  EXPECT_EQ(MatchPlayer::Director()._GameType, GameManager::GameType::PvP);
}

TEST(Refill, GemsBuyStaminaDownToTheLastOneAndAdsRunOut) {
  Game game;
  Lobby::EnterAsRegular(game);
  const int stamina = Account::stamina;
  // One assignment gives the player's record and the game's counter exactly the price, so the
  // purchase must succeed and leave zero.
  game.EditPlayer([](json& player) { player["gems"] = Account::gem = Account::staminaGemPrice; });
  game.Tap("TopBar/Stamina");
  game.Tap("StaminaPopup/ByGem");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Main_Lang", "STAMINA_IS_CHARGED"));
  EXPECT_EQ(Account::stamina, stamina + Account::staminaGemRefillAmount);
  EXPECT_EQ(game.Player()["gems"], 0);
  game.Tap("MessagePopup/Ok");

  // Puts the count of watched ads at its limit, so the popup must answer with a message instead of
  // an ad.
  Account::ticketPVPAdCount = Account::ticketPVPAdCountMax;
  game.Wait(1);
  MainUIManager::Instance()->OpenPopupTicketPopup();
  game.Tap("TicketPopup/ByAd");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("OS_error_Lang", "901"));
  game.Tap("MessagePopup/Ok");
  // The refill above spent the last gem, so this choice leads to the shop.
  game.Tap("TicketPopup/ByGem");
  game.WaitFor("GoToShopPopup");
}

}  // namespace
