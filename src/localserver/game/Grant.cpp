/*
 * Pays rewards into the call's player and collects, section by section, the entries that Reply
 * sends to the client. Add picks the payer by goods type; a chest leads back into Add and the
 * other payers for its contents. What an item or cosmetic leaves over becomes gold or gems. Only
 * the player in memory changes, so the caller still has to save the call.
 */
#include "localserver/game/Grant.h"

#include "localserver/game/Items.h"

namespace LocalServer {
namespace {

constexpr int kChestGoldSpreadPercent = 20;
constexpr int kRedraws = 8;  // to keep a chest from showing the same card twice

}  // namespace

Grant& Grant::Add(const Reward& reward) {
  Player& player = call.player;
  switch (reward.type) {
    case Goods::None: break;
    // The balance is raised while the argument is worked out, so AddCounted receives the total
    // after the gift.
    case Goods::Gem: AddCounted("gem", reward, player.gems += reward.num); break;
    case Goods::Gold: AddCounted("gold", reward, player.gold += reward.num); break;
    case Goods::MagicTicket: AddCounted("skinTicket", reward, player.magicTickets += reward.num); break;
    case Goods::LuckyTicket: AddCounted("luckyshotTicket", reward, player.luckyShot.tickets += reward.num); break;
    case Goods::Character:
    case Goods::Club:
    case Goods::Ball: AddPieces(reward.type, reward.param, reward.num); break;
    // For a skin, num is no amount: it names the golfer, and param the outfit.
    case Goods::Skin: AddSkin(reward.num, reward.param); break;
    case Goods::Emoji: AddEmoji(reward.param); break;
    case Goods::Chest:
      for (int i = 0; i < reward.num; ++i) OpenChest(reward.param);
      break;
    case Goods::Skill:  // lasts for one match, so only the client keeps it
      sections["skill"].push_back(
          {{"reward", {{"type", reward.type}, {"value", reward.num}, {"param", reward.param}}}});
      break;
  }
  return *this;
}

Grant& Grant::Add(const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) Add(reward);
  return *this;
}

// A chest that is sent leaves no entry in the sections, since nothing has been drawn from it yet.
Grant& Grant::AddOrSend(const std::string& giftTitle, const Reward& reward) {
  if (reward.type != Goods::Chest) return Add(reward);
  call.SendGift(giftTitle, reward);
  return *this;
}

// Balances are read at this moment, so call it after the last Add. It overwrites members named
// "result", "asset" or "giftCount".
Json Grant::Reply(Json members) const {
  members["result"] = sections;
  members["asset"] = {{"gold", call.player.gold}, {"gem", call.player.gems}};
  members["giftCount"] = call.player.gifts.size();
  return members;
}

void Grant::OpenChest(int id) {
  const Chest& chest = ById(call.economy.progress.chests, id);
  sections["chestId"] = id;
  if (id == kMagicChest) {
    AddCosmetic();
  } else {
    // Whole-number division: 500 gold gives a spread of 100, so 400 to 600; 4 gold gives a spread
    // of 0, so exactly 4.
    const int spread = chest.gold * kChestGoldSpreadPercent / 100;
    Add({Goods::Gold, call.dice.Between(chest.gold - spread, chest.gold + spread)});
  }

  std::set<std::pair<Goods, int>> drawn;
  // Starts at 1 because the gold or the cosmetic above is the chest's first card: a chest of 5
  // cards draws 4 items.
  for (int card = 1; card < chest.cards; ++card) {
    const int grade = call.dice.Weighted(chest.odds) + 1;
    std::pair<Goods, int> item;
    // The grade stays fixed while kind and item are drawn again. After eight draws the last one
    // stands even if it is a repeat, so the loop ends when a grade has few items.
    for (int draw = 0; draw < kRedraws; ++draw) {
      item.first = kItemKinds[call.dice.Between(0, kItemKinds.size() - 1)];
      item.second = call.dice.Pick(IdsOfGrade(call.economy, item.first, grade));
      if (drawn.insert(item).second) break;
    }
    const int most = ById(chest.pieces, grade);
    // The lower bound is half, rounded up: at most 7 pieces means 4 to 7, and at most 1 means
    // exactly 1.
    AddPieces(item.first, item.second, call.dice.Between((most + 1) / 2, most));
  }
}

void Grant::AddCosmetic() {
  const Catalogue& items = call.economy.items;
  // A roll from 1 to 100 makes the percentage exact: at 30, the rolls 1 to 30 give an emoji. Sets
  // and skins are drawn from 2 because a player has the first of each from the start.
  if (call.dice.Between(1, 100) <= call.economy.progress.emojiPercent)
    return AddEmoji(call.dice.Between(2, items.emojiSets));
  const Item& character = call.dice.Pick(items.characters);
  AddSkin(character.id, call.dice.Between(2, character.skins));
}

void Grant::AddPieces(Goods kind, int id, int pieces) {
  const Grade& grade = call.economy.items.GradeOf(ById(call.economy.items.Of(kind), id));
  OwnedItem& owned = call.player.Obtain(kind, id);
  // Room is what the item can still take before the top level. With step costs 2, 4 and 10, level
  // 2 and 3 pieces held, it is 16 - 2 - 3 = 11, so a gift of 15 keeps 11 and turns 4 into gold.
  // The clamp treats negative room as none, and needs pieces to be 0 or more.
  const int room = PiecesSpent(grade, TopLevel(grade)) - PiecesSpent(grade, owned.level) - owned.pieces;
  const int spare = pieces - std::clamp(room, 0, pieces);
  owned.pieces += pieces - spare;

  Json entry = {{"itemId", id}, {"piece", pieces}, {"info", ItemRecord(call, kind, id)}};
  if (spare > 0) {
    call.player.gold += spare * grade.pieceGold;
    entry.update({{"refund_piece", spare}, {"refund_type", Goods::Gold}, {"refund_value", spare * grade.pieceGold}});
  }
  sections[KindName(kind)].push_back(std::move(entry));
}

// A skin brings its golfer along, so that it can be worn at once.
void Grant::AddSkin(int character, int skin) {
  Json entry = {{"itemId", character}, {"skinId", skin}};
  // insert reports false for a skin already owned, which pays gems instead. The record is built
  // afterwards so that it shows the new skin.
  if (!call.player.Obtain(Goods::Character, character).skins.insert(skin).second) RefundSpare(entry);
  entry["piece"]["info"] = ItemRecord(call, Goods::Character, character);
  sections["characterSkin"].push_back(std::move(entry));
}

void Grant::AddEmoji(int set) {
  Json entry = {{"itemId", set}};
  if (!call.player.emojis.insert(set).second) RefundSpare(entry);
  sections["emoji"].push_back(std::move(entry));
}

void Grant::AddCounted(const char* key, const Reward& reward, std::int64_t total) {
  sections[key].push_back({{"reward", {{"type", reward.type}, {"value", reward.num}}}, {"result", {{key, total}}}});
}

// Spare skins and spare emojis pay the same amount. The new gem balance reaches the client through
// Reply's "asset".
void Grant::RefundSpare(Json& entry) {
  call.player.gems += call.economy.progress.spareSkinGems;
  entry.update({{"refund_type", Goods::Gem}, {"refund_value", call.economy.progress.spareSkinGems}});
}

}  // namespace LocalServer
