// One call in progress: what its handler may read, the player whom it may change, and the small rules that many
// calls share. A handler changes `player` freely; it is saved if the handler returns, and dropped if it throws.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "localserver/game/Dice.h"
#include "localserver/game/Economy.h"
#include "localserver/game/Errors.h"
#include "localserver/game/Form.h"
#include "localserver/game/Player.h"
#include "localserver/game/RecentPlayers.h"
#include "localserver/game/Settings.h"
#include "localserver/store/Store.h"

namespace LocalServer {

struct Call {
  // Makes that account this call's player, brought up to the present day and season.
  void Enter(PlayerId account);
  void Save();
  Player Load(PlayerId account) const;

  const std::string& Text(const std::string& key) const;  // in the caller's language

  void PayGold(std::int64_t price);
  void PayGems(std::int64_t price);
  void Spend(Meter& meter, const Refill& refill, int amount, Error whenShort) const;

  void SendGift(const std::string& title, const Reward& reward);
  void SendMail(const std::string& text);
  int PutInSlot(int chest);  // the slot's id, or 0 when all are full
  void CountMission(MissionKind kind);
  void AddPassPoints(int points);

  const Economy& economy;
  const Settings& settings;
  Store& store;
  RecentPlayers& recent;
  Dice& dice;
  const Form& form;
  Time now = 0;

  PlayerId id = 0;  // 0 in a call without a session, until it enters an account
  Player player;
  Player stored;  // as the store has it
};

struct Route {
  std::function<Json(Call&)> answer;
  bool needsSession = true;
};

using Routes = std::unordered_map<std::string, Route>;  // by path, without the prefix

}  // namespace LocalServer
