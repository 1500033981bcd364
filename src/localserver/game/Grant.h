// Gives goods to a call's player, and writes down for the client what was given and what the player now has.
#pragma once

#include "localserver/game/Call.h"

namespace LocalServer {

constexpr int kMagicChest = 6;

class Grant {
 public:
  explicit Grant(Call& call) : call(call) {}

  Grant& Add(const Reward& reward);  // a chest is opened on the spot
  Grant& Add(const std::vector<Reward>& rewards);
  Grant& AddOrSend(const std::string& giftTitle, const Reward& reward);  // a chest goes to the gift box instead

  // `members`, with the grant under "result" and the balances under "asset".
  Json Reply(Json members = Json::object()) const;

 private:
  void OpenChest(int id);
  void AddCosmetic();
  void AddPieces(Goods kind, int id, int pieces);
  void AddSkin(int character, int skin);
  void AddEmoji(int set);
  void AddCounted(const char* key, const Reward& reward, std::int64_t total);
  void RefundSpare(Json& entry);

  Call& call;
  Json sections = Json::object();
};

}  // namespace LocalServer
