/*
 * Runs the search for an opponent, from the chosen chapter to the loading of the match. Init shows
 * the player's side and connects; once connected, the player's match card is sent. When the rival
 * is there, the screen fills the other side, lowers the shown balance by the entry fee and counts
 * down into the loading scene. bMatchingSuccess decides whether closing the screen drops the
 * connection or leaves it to the match.
 */
#include "screens/matchmaking/ChapterSearch.h"

#include "data/Account.h"
#include "data/Items.h"
#include "engine/core/Format.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Ui.h"
#include "foundation/FirstValues.h"
#include "foundation/GameSoundController.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/BasePlayer.h"
#include "screens/matchmaking/MatchCard.h"
#include "screens/stadiums/ChapterList.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(Contender);
REGISTER_COMPONENT(ChapterSearch);

using OV::Data::Account;

namespace {

constexpr int kCountFrom = 3;
constexpr float kCountGrowth = 1.5f;
constexpr int kGoldSteps = 16;
constexpr float kGoldStepSeconds = 0.03f;

// With no current item, id 1 stands in.
int IdOf(const OV::Data::Item* item) { return item ? item->itemId : 1; }

// The balance is unsigned, so the fee is capped at it to keep it from wrapping round: 50 less a
// fee of 80 leaves 0. A negative fee takes nothing.
void Spend(std::uint64_t& balance, int fee) { balance -= std::min<std::uint64_t>(balance, std::max(fee, 0)); }

}  // namespace

void Contender::Describe(Fields& fields) {
  fields.FIELD(nameLabel).FIELD(level).FIELD(picture).FIELD(country).FIELD(character).FIELD(golfBall);
}

void Contender::ShowProfile(const std::string& nick, int accountLevel, const std::string& countryCode) {
  nameLabel->SetPlainText(nick);
  level->SetText(Format("LV {0}", accountLevel));
  country->sprite = MainUIManager::LoadThumSpriteStatic(SpriteKind::SpriteFlag, countryCode);
}

void Contender::ShowGolfer(int golferId, int skinId, int clubId, int ballId) {
  // The golfer from an earlier search goes first, or two would stand in the same place.
  character->DestroyChildren();
  const auto golfer = PlayerDataController::GetSkinPlayerObj(golferId, skinId).Instantiate<BasePlayer>(character);
  golfer->SetEnabled(false);
  // Ids count from 1, while the stick and the ball material are looked up from 0, hence the two
  // subtractions.
  golfer->SetGolfStick(clubId - 1);
  golfer->StandPlayer(false);
  golfBall->Get<Mesh>()->SetMaterial(PlayerDataController::GetBallMaterial(ballId - 1));
}

void ChapterSearch::Describe(Fields& fields) {
  fields.FIELD(tourImg).FIELD(tourBarImg).FIELD(tourName).FIELD(cityName).FIELD(prize).FIELD(countText);
  fields.FIELD(me).FIELD(other).FIELD(loading).FIELD(searching).FIELD(found).FIELD(btnBack);
}

// Drops a connection left from before. It has to run ahead of Init, as it would otherwise cut the
// connection that Init asks for.
void ChapterSearch::OnEnable() {
  bMatchingSuccess = false;
  if (const auto network = NetworkManager::Instance()) network->DisconnectServer();
}

void ChapterSearch::OnDisable() {
  // Leaving without a rival ends the search on the server's side too; after a match is found the
  // connection must outlive this screen.
  if (const auto network = NetworkManager::Instance(); network && !bMatchingSuccess) network->DisconnectServer();
}

void ChapterSearch::Init(ChapterList* chapter) {
  using namespace OV::Data;
  chapterInfo = chapter->chapterInfo;
  tourImg->sprite = chapter->tourImg->sprite;
  tourBarImg->sprite = chapter->tourBarImg->sprite;
  tourName->SetText(chapter->tourName->GetText());
  cityName->SetText(chapter->cityName->GetText());
  prize->SetText(Format("{0:N0}", chapterInfo.reward));

  const Character* golfer = CharacterList::GetCurrent();
  me->ShowProfile(Account::nick, Account::level, Account::countryCode);
  MainUIManager::SetProfileThum(me->picture, Account::profileThum, Account::facebookId);
  me->ShowGolfer(IdOf(golfer), golfer ? golfer->skinId : 1, IdOf(GolfClubList::GetCurrent()),
                 IdOf(GolfBallList::GetCurrent()));

  // Puts the screen back to searching, since an earlier match may have left the rival's side
  // showing.
  other->SetActive(false);
  found->SetActive(false);
  loading->SetActive(true);
  searching->SetActive(true);
  btnBack->interactable = true;

  Settings::SetInt("StageNumber", chapterInfo.chapter);
  // Set before connecting, so that it is in place however soon a rival turns up.
  NetworkManager::Instance()->_callbackOnBattleStart = Guard(&ChapterSearch::OnOtherConnected);
  NetworkManager::Instance()->ConnectServer(Guard(&ChapterSearch::OnConnectPVPServer));
}

void ChapterSearch::OnConnectPVPServer(int errorCode) {
  // The card is sent from the connection's reply, and only if that reports no error.
  if (errorCode <= 0) NetworkManager::Instance()->MatchStart(WriteMatchCard(chapterInfo.chapter));
}

void ChapterSearch::OnOtherConnected() {
  // Set first, so that from here on closing the screen keeps the connection. The back button is
  // disabled as well, because the fee is about to come off.
  bMatchingSuccess = true;
  btnBack->interactable = false;
  loading->SetActive(false);
  searching->SetActive(false);
  other->SetActive(true);
  found->SetActive(true);

  const PvPPlayerData& rival = PVPManager::Instance()->rivalData;
  other->ShowProfile(rival.nick, rival.level, rival.countryCode);
  MainUIManager::SetProfileThum(other->picture, 0, "");  // for a card that names no picture
  MainUIManager::SetProfileThum(other->picture, rival.thumId);
  // The first entry of characterSkinId is the skin shown, so the list needs at least one.
  other->ShowGolfer(rival.SelectCharacter, rival.characterSkinId.front(), rival.GolfStickType, rival.GolfBallType);
  GameSoundController::PlayEffect("match_found");

  PayEntry();
  Start(CountDown());
}

// The arena has taken the real fee; this keeps the counters in step.
void ChapterSearch::PayEntry() {
  // Any other kind of entrance leaves both balances alone.
  if (NetworkManager::entranceType == NetworkManager::kByGold) Spend(Account::coin, chapterInfo.enter_fee);
  if (NetworkManager::entranceType == NetworkManager::kByGems) Spend(Account::gem, chapterInfo.enter_fee_gem);
  MainUIManager::Instance()->UpdateGemCoin();
}

// The fee leaving the counter a sixteenth at a time; it ends exactly one fee lower, and never below zero.
Routine ChapterSearch::CountGoldDown() {
  const std::uint64_t before = Account::coin;
  for (int step = 0; step < kGoldSteps; ++step) {
    // Whole-number division can leave a remainder: a fee of 100 takes 6 a step, 96 in all. The
    // balance is therefore worked out afresh from its starting value after the loop.
    Spend(Account::coin, std::max(chapterInfo.enter_fee, 0) / kGoldSteps);
    MainUIManager::Instance()->UpdateGemCoin();
    co_await Seconds(kGoldStepSeconds);
  }
  Account::coin = before;
  Spend(Account::coin, chapterInfo.enter_fee);
  MainUIManager::Instance()->UpdateGemCoin();
}

Routine ChapterSearch::CountDown() {
  for (int count = kCountFrom; count > 0; --count) {
    // Stops the last number's growth, which would otherwise work against the reset of the scale.
    Tween::KillOn(countText);
    countText->SetText(count);
    countText->node->SetLocalScale(Vec3(1));
    Tween::Scale(countText, kCountGrowth, 1);
    // The last number fades in the second half of its second.
    if (count == 1) Tween::Fade(countText, 0, 0.5f).Delay(0.5f);
    // The 3 has no tick of its own, as match_found has only just been played.
    if (count < kCountFrom) GameSoundController::PlayEffect("countdown");
    co_await Seconds(1);
  }
  // One more second after the 1 has faded, so loading starts 4 seconds after the countdown began.
  co_await Seconds(1);

  Tween::KillAll();
  NetworkManager::Instance()->PingOn();
  Settings::SetInt("GameType", 0);  // the loader makes it a real-time match once both sides are there
  Scenes::LoadInBackground("Loading");
  ++OV::Data::LoginStat::playCount;
}

namespace {

// Runs as the program's statics are set up, before a search can have changed the flag.
const bool kRemembered = FirstValues::Remember(ChapterSearch::bMatchingSuccess);

}  // namespace
