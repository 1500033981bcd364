/*
 * Queues the remote rival's events and applies them in order of arrival, each time one comes in
 * and again every frame. The queue stands still while the rival's golfer prepares a shot, so the
 * events behind a shot meet the state that the shot leaves. Apply sends each event to its handler,
 * and a handler that returns false has the event logged as dropped. A separate timer ends a match
 * that stays too long between holes.
 */
#include "play/director/RivalEvents.h"

#include "engine/core/Clock.h"
#include "play/course/MoveGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/ui/EmoticonController.h"

using namespace Director;
using OV::Data::Reply;
using State = GameManager::GameState;

REGISTER_COMPONENT(RivalEvents);

namespace {

// Well beyond any shot that a golfer, an item and the wind can make together.
constexpr double kMostPower = 5000, kMostAngle = 720;
constexpr std::size_t kMostWaiting = 1000;
constexpr float kLongestBetweenHoles = 75;  // seconds: the rival may be a whole shot clock behind

GameManager& Game() { return *GameManager::Instance; }

bool IsRivalPlaying() { return !Game().isRivalFinish; }

bool TakeWind(const Reply& payload) {
  const Vec3 direction(payload["x"].Number(), payload["y"].Number(), payload["z"].Number());
  const std::array kDirections = {Vec3(0), kForward, -kForward, kUp, -kUp};
  const int power = payload.Int("power");
  // Only the guest takes wind from the other side, and only before the shoot-out on a stage that
  // has a wind area. The direction must equal one of the five listed exactly; a slanted or scaled
  // one is dropped.
  if (Link().IsHost || Game().IsShootOut || !Game()._Stage->windArea ||
      std::ranges::find(kDirections, direction) == kDirections.end() ||
      !OV::Data::Nth(PlayerData::Get().windPower, power)) {
    return false;
  }
  Game().PvPWindSetting(direction, power);
  return true;
}

// A golfer is changed before the hole's first stroke, for one who has not played yet.
bool ChangeGolfer(int slot) {
  const WorldShipPlayerData* record = OV::Data::Nth(Stats().worldShipRivalDatas, slot);
  // The slot must still have holes left, as NextSlot demands when it chooses one by itself.
  if (!record || record->UseCount >= Stats().playerMaxPlay || Game().IsShootOut || !IsRivalPlaying() ||
      Game()._rivalplayer->ShotCount > 0) {
    return false;
  }
  Stats().RivalCharacterChange(slot);
  return true;
}

// The rival names its own total first; a rival that names none leaves the holes that both have finished.
std::optional<MatchRules::Totals> HeardTotals(const Reply& payload) {
  if (!payload.Has("player") || !payload.Has("rival")) return std::nullopt;
  // The names swap sides, because the sender's player is our rival. A message with player 5 and
  // rival 3 becomes player 3 and rival 5 here.
  return MatchRules::Totals{.player = payload.Int("rival"), .rival = payload.Int("player")};
}

}  // namespace

void RivalEvents::OnMatchEvent(PROTOCOL type, const Reply& payload) {
  // When the queue is full the new event is discarded and the older ones keep their order.
  if (waiting.size() < kMostWaiting) waiting.emplace_back(type, payload);
  ApplyWaiting();
}

// Outside play no clock runs: a rival who stays connected but never gets ready would hold the match for ever.
void RivalEvents::OnFrame() {
  ApplyWaiting();
  const bool isBetweenHoles = Game()._GameStats == State::Ready || Game()._GameStats == State::ZoneLoading;
  // Ready and ZoneLoading share one count, so 40 seconds of the first followed directly by 35 of
  // the second reach the limit. A single frame in another state, or outside PvP, starts it again
  // from 0.
  secondsBetweenHoles = Game().IsPvP && isBetweenHoles ? secondsBetweenHoles + Clock::Delta() : 0;
  if (secondsBetweenHoles < kLongestBetweenHoles) return;
  NetworkManager::Instance()->DisconnectServer();
  Game().Abandon(Localized("Ingame_Lang", "DISCONNECT"));
}

void RivalEvents::ApplyWaiting() {
  // After the result, or once the computer has taken over, the remote player has no more say.
  while (!waiting.empty() && Game().IsPvP && Game()._GameStats != State::Result && !Rival().IsPreparingShot()) {
    // The pair is copied, since pop_front would leave a reference dangling. It is removed before
    // Apply, so an event that leads back into this loop is not applied twice. The loop's condition
    // is tested again after each event, which lets a shot hold back the ones behind it.
    const auto [type, payload] = waiting.front();
    waiting.pop_front();
    if (!Apply(type, payload)) Log::Warning("Dropped the rival's event {}: it does not fit", static_cast<int>(type));
  }
}

void RivalEvents::OnLinkClosed() { Game().GameSurrend(); }

// False means that the event does not fit and gets logged. A type without a case, or a timeout
// outside Play and ZoneLoading, changes nothing but still returns true.
bool RivalEvents::Apply(PROTOCOL type, const Reply& payload) {
  GameManager& game = Game();
  switch (type) {
    using enum PROTOCOL;
    case PROTOCOL_BATTLE_SHOT: return ReplayShot(payload);
    case PROTOCOL_BALL_MOVE_END: return EndShot(payload);
    case PROTOCOL_WINDAREAREADY: return TakeWind(payload);
    case PROTOCOL_CHARACTERCHANGE: return ChangeGolfer(payload.Int("select"));
    case PROTOCOL_TIMEOUT:
      if (game._GameStats == State::Play || game._GameStats == State::ZoneLoading) game.IsTimeOut = true;
      break;
    case PROTOCOL_STAGEREADY: game.OnRivalStageReady(); break;
    case PROTOCOL_SHOOTOUTREADY: game.PvPShootOutMapReady(payload); break;
    case PROTOCOL_MAGNETICREADY:
      if (payload.Int("type") != 0 && payload.Int("type") != 1) return false;
      game._rivalplayer->OnMagnetic(payload.Int("type"));
      break;
    case PROTOCOL_BALLONIGNORE: game._rivalBall->IsBallonIgnore = true; break;
    case PROTOCOL_BALLRUSH: game._rivalBall->IsWindIgnore = true; break;
    case PROTOCOL_BALLCHARGE:
      if (!IsRivalPlaying() || !game._rivalplayer->IsReShotPossible()) return false;
      game._rivalplayer->OnShotCharge();
      break;
    case PROTOCOL_REMOTEREADY: game.OnReciveRemote(); break;
    case PROTOCOL_SURREND: game.OnSurrend(HeardTotals(payload)); break;
    case PROTOCOL_EMOTICONSEND:
      EmoticonController::Instance->ShowRivalEmoticon(payload.Int("id"), payload.Int("type"));
      break;
    default: break;
  }
  return true;
}

bool RivalEvents::ReplayShot(const Reply& payload) {
  const double angle = payload["AngleVec"].Number(), power = payload["Power"].Number();
  // The range test is written as a negated success so that NaN fails it too: each comparison with
  // NaN is false. An angle of -720 passes, and one of 721 is dropped.
  if (!(std::abs(angle) <= kMostAngle && power >= 0 && power <= kMostPower) || !IsRivalPlaying()) return false;

  const std::vector<Handle<MoveGimmick>>& platforms = Game()._Stage->rivalMoveGimmicks;
  for (int i = 0; i < std::ssize(platforms); ++i) {
    std::string state = payload.Text(OV::Data::Numbered("movegimmick", i));
    // Each apostrophe becomes a double quote before the state is handed on, so a state must not
    // carry apostrophes as content. The platforms are set before the shot is started below.
    std::ranges::replace(state, '\'', '"');
    if (platforms[i] && !state.empty()) platforms[i]->SetPvPMoveData(state);
  }
  Game()._rivalplayer->IsSuperBall = payload.Bool("superball");
  Rival().PvPPlayerShot({angle, 0, 0}, static_cast<float>(power));
  return true;
}

bool RivalEvents::EndShot(const Reply& payload) {
  BasePlayer& rival = *Game()._rivalplayer;
  // An end without a shot under way is dropped, so it cannot move the ball of a rival who has not
  // struck yet.
  if (!IsRivalPlaying() || !rival.IsShot) return false;
  if (payload.Bool("superball")) rival.SuperBallReset();
  rival.PvPBallMoveEnd(payload.Bool("moveend"), {payload["x"].Number(), payload["y"].Number(), payload["z"].Number()});
  return true;
}
