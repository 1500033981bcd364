/*
 * Builds outgoing match events as key and text pairs, which Send joins into one JSON object for
 * the network manager; ShootOutReady alone passes on finished text. Incoming events enter at
 * Receive: the hole list is stored at once, and the others queue until Deliver hands them to the
 * listener, right away or on a later frame. Init resets the host role, so it has to run before
 * SetPvPRivalData or TutorialDataSet, which set that role and the rival's card.
 */
#include "net/match/PVPManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/Items.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "net/match/NetworkManager.h"
#include "net/socketio/Protocol.h"

using OV::Data::Reply;
using enum PROTOCOL;

REGISTER_COMPONENT(PVPManager);

namespace {

constexpr int kDeckSlots = 4;
// Beyond this many, Receive drops the new event and keeps the older ones, so the queue stays
// bounded while no listener is set.
constexpr std::size_t kMostUndelivered = 1000;

// Every value of a payload travels as a text.
using Payload = std::vector<std::pair<std::string, std::string>>;
enum class Echo { No, Yes };

std::string Flag(bool value) { return value ? "True" : "False"; }

// JsonText escapes keys and values alike, so a quote in either cannot break the object. The pairs
// id 3 and type 1 become {"id":"3","type":"1"}; no pairs give {}, which is still valid JSON.
void Send(PROTOCOL type, const Payload& payload = {}, Echo echo = Echo::No) {
  std::vector<std::string> members;
  for (const auto& [key, value] : payload) members.push_back(SocketIo::JsonText(key) + ':' + SocketIo::JsonText(value));
  NetworkManager::Instance()->SendData(type, fmt::format("{{{}}}", fmt::join(members, ",")), echo == Echo::Yes);
}

Payload WithVector(Payload payload, Vec3 vector) {
  payload.insert(payload.end(),
                 {{"x", fmt::to_string(vector.x)}, {"y", fmt::to_string(vector.y)}, {"z", fmt::to_string(vector.z)}});
  return payload;
}

// The first slot's key has no number.
std::vector<int> ReadSlots(const Reply& card, const std::string& key) {
  std::vector<int> ids = {card.Int(key)};
  // For the key GolfBallType the list holds GolfBallType, GolfBallType2, GolfBallType3 and
  // GolfBallType4. It has kDeckSlots entries whatever the card contains, so callers may take its
  // front.
  for (int slot = 2; slot <= kDeckSlots; ++slot) ids.push_back(card.Int(key + std::to_string(slot)));
  return ids;
}

// An id that our catalogue lacks reads as item 1.
template <class List>
std::vector<int> ReadItems(const Reply& card, const std::string& key) {
  std::vector<int> ids = ReadSlots(card, key);
  std::ranges::replace_if(
      ids, [](int id) { return !List::Get(id); }, 1);
  return ids;
}

// Without an item both outputs keep what they held, which on a freshly reset card is 0 and an
// empty name.
void ReadLabel(const OV::Data::Item* item, int& grade, std::string& name) {
  if (!item) return;
  grade = item->grade;
  name = item->name();
}

}  // namespace

void PVPManager::Init() {
  bgObject.clear();
  undelivered.clear();
  IsHost = false;
}

void PVPManager::SetPvPRivalData(const Reply& battleStart) {
  using namespace OV::Data;
  const Reply card = battleStart["opponentData"];
  // The reset comes first so that nothing survives from an earlier match, IsStageReady included,
  // which no line below sets.
  PvPPlayerData& rival = rivalData = {};
  rival.nick = card.Text("nick");
  rival.level = card.Int("level");
  rival.countryCode = card.Text("countryCode");
  rival.thumId = card.Text("thumId");
  rival.StageNumber = card.Int("StageNumber");

  rival.characterId = ReadItems<CharacterList>(card, "CharacterType");
  // Skin ids skip the catalogue check that the other three lists get, so whoever reads them has to
  // cope with unknown ones.
  rival.characterSkinId = ReadSlots(card, "CharacterSkinType");
  rival.SelectCharacter = rival.characterId.front();
  rival.CharacterLevel = card.Int("CharacterLevel");
  if (const Character* golfer = Nth(CharacterList::list, rival.SelectCharacter)) rival.Ability = golfer->ability;

  rival.golfClubId = ReadItems<GolfClubList>(card, "GolfStickType");
  rival.GolfStickType = rival.golfClubId.front();
  rival.GolfStickLevel = card.Int("GolfStickLevel");
  ReadLabel(GolfClubList::Get(rival.GolfStickType), rival.GolfStickGrade, rival.GolfStickName);

  rival.golfBallId = ReadItems<GolfBallList>(card, "GolfBallType");
  rival.GolfBallType = rival.golfBallId.front();
  rival.GolfBallLevel = card.Int("GolfBallLevel");
  ReadLabel(GolfBallList::Get(rival.GolfBallType), rival.GolfBallGrade, rival.GolfBallName);

  // The team is read from the opponent's card. Any text but "blue" leaves this side without the
  // host role.
  IsHost = card.Text("team") == "blue";
}

// Needs no reply from a server. The selected character, club and ball each equal the front of
// their list, as SetPvPRivalData also arranges, but characterSkinId stays empty here.
void PVPManager::TutorialDataSet() {
  rivalData = {};
  rivalData.nick = fmt::format("Guest{}", Random::Range(10000, 99999));
  rivalData.level = rivalData.CharacterLevel = rivalData.StageNumber = 1;
  rivalData.SelectCharacter = 2;
  rivalData.characterId = {2, 1, 13, 16};
  rivalData.GolfStickType = rivalData.GolfStickLevel = rivalData.GolfStickGrade = 1;
  rivalData.GolfStickName = "골프채1";
  rivalData.GolfBallType = rivalData.GolfBallLevel = rivalData.GolfBallGrade = 1;
  rivalData.GolfBallName = "골프공1";
  rivalData.golfClubId = rivalData.golfBallId = {1, 2, 3, 4};
  IsHost = true;
}

void PVPManager::MapInit(const std::vector<std::string>& holes) {
  Payload payload;
  // The size before each insertion serves as the key: holes a and b give {"0":"a","1":"b"}, the
  // keys that TakeHoles asks for.
  for (const std::string& hole : holes) payload.emplace_back(std::to_string(payload.size()), hole);
  Send(PROTOCOL_MAP_INIT, payload);
}

void PVPManager::BattleShot(float angle, float power, bool isSuper, const std::vector<std::string>& platforms) {
  Payload payload = {
      {"AngleVec", fmt::to_string(angle)}, {"Power", fmt::to_string(power)}, {"superball", Flag(isSuper)}};
  for (int index = 0; std::string state : platforms) {
    // The state is a copy, so the caller's list keeps its double quotes; the receiver gets single
    // ones.
    std::ranges::replace(state, '"', '\'');
    payload.emplace_back(fmt::format("movegimmick{}", index++), state);
  }
  Send(PROTOCOL_BATTLE_SHOT, payload);
}

void PVPManager::BallMoveEnd(bool isClear, bool issuperball, Vec3 pos) {
  Send(PROTOCOL_BALL_MOVE_END, WithVector({{"moveend", Flag(isClear)}, {"superball", Flag(issuperball)}}, pos));
}

void PVPManager::WindSetting(Vec3 dir, unsigned power) {
  Send(PROTOCOL_WINDAREAREADY, WithVector({{"power", std::to_string(power)}}, dir));
}

void PVPManager::ShootOutReady(const std::string& data) {
  NetworkManager::Instance()->SendData(PROTOCOL_SHOOTOUTREADY, data, /*bReturn=*/true);
}

void PVPManager::EmoticonSend(int id, int type) {
  Send(PROTOCOL_EMOTICONSEND, {{"id", std::to_string(id)}, {"type", std::to_string(type)}});
}

void PVPManager::TimeOut() { Send(PROTOCOL_TIMEOUT, {{"timeout", Flag(true)}}, Echo::Yes); }
void PVPManager::StageReady() { Send(PROTOCOL_STAGEREADY, {{"stageready", Flag(true)}}); }
void PVPManager::MagneticReady(int type) { Send(PROTOCOL_MAGNETICREADY, {{"type", std::to_string(type)}}); }
void PVPManager::BallonIgnoreReady() { Send(PROTOCOL_BALLONIGNORE); }
void PVPManager::BallRushReady() { Send(PROTOCOL_BALLRUSH); }
void PVPManager::BallCharge() { Send(PROTOCOL_BALLCHARGE); }
void PVPManager::RemoteReady() { Send(PROTOCOL_REMOTEREADY); }
void PVPManager::PvPSurrend(int playerTotal, int rivalTotal) {
  Send(PROTOCOL_SURREND, {{"player", std::to_string(playerTotal)}, {"rival", std::to_string(rivalTotal)}});
}
void PVPManager::CharacterChange(int select) { Send(PROTOCOL_CHARACTERCHANGE, {{"select", std::to_string(select)}}); }

void PVPManager::Receive(PROTOCOL type, const Reply& payload) {
  if (type == PROTOCOL_MAP_INIT) return TakeHoles(payload);
  // Noted even when the queue is full, and the event still goes on to the listener if there is
  // room.
  if (type == PROTOCOL_STAGEREADY) rivalData.IsStageReady = true;
  if (undelivered.size() < kMostUndelivered) undelivered.emplace_back(type, payload);
  Deliver();
}

// The play scene takes the holes by their index, and looks the names up in its own tables; a list that comes again
// only lengthens this one.
void PVPManager::TakeHoles(const Reply& payload) {
  for (std::size_t hole = 0; hole < payload.Count(); ++hole) bgObject.push_back(payload.Text(std::to_string(hole)));
  // Runs for each list that comes, a repeated one too, because the action is not cleared here.
  if (mapListAction) mapListAction();
}

void PVPManager::Deliver() {
  // Outside a match, waiting events are thrown away, even if a listener is set.
  if (!NetworkManager::IsMatchStart()) undelivered.clear();
  while (listener && !undelivered.empty()) {
    const auto [type, payload] = std::move(undelivered.front());
    // The event leaves the queue before the listener runs, so a handler that leads back into
    // Deliver does not get it twice. The loop checks the listener again each time, as a handler
    // may have cleared it.
    undelivered.pop_front();
    listener->OnMatchEvent(type, payload);
  }
}

void PVPManager::OnFrame() {
  // Events that came before the listener was set go out here, and ahead of the news that the rival
  // is lost.
  Deliver();
  if (rivalLostAction && NetworkManager::IsMatchStart() && NetworkManager::Instance()->_bLostOpponent) {
    // The member is emptied before the call, so the action runs once and may set a new one while
    // it runs.
    std::exchange(rivalLostAction, nullptr)();
  }
}
