// The collection: lists, level-ups, skins and decks.
#include <fmt/format.h>

#include "localserver/game/Items.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

OwnedItem& NamedItem(Call& call, Goods kind) {
  // The range comes from the whole catalogue, so a real item that the player does not own reaches
  // Find, gives null and is refused as Locked.
  OwnedItem* owned = call.player.Find(kind, call.form.Id("itemId", call.economy.items.Of(kind).size()));
  Require(owned, Error::Locked);
  return *owned;
}

Json List(Call& call, Goods kind) {
  Json records = Json::array();
  // Walks the catalogue, not the player's items, so the list also has a record for what is not
  // owned yet.
  for (const Item& item : call.economy.items.Of(kind)) records.push_back(ItemRecord(call, kind, item.id));
  return records;
}

Json Upgrade(Call& call, Goods kind) {
  OwnedItem& owned = NamedItem(call, kind);
  const Item& item = ById(call.economy.items.Of(kind), owned.id);
  const Grade& grade = call.economy.items.GradeOf(item);
  Require(owned.level < TopLevel(grade), Error::TopLevel);
  // Subtracts first and checks after: 12 pieces at a cost of 10 leave 2, while 8 would leave -2
  // and be refused.
  owned.pieces -= PiecesToLeave(grade, owned.level);
  Require(owned.pieces >= 0, Error::NoPieces);
  // The price is that of the level being left, because the increase yields the old value. From
  // here on `level` is the new one.
  call.PayGold(GoldToLeave(grade, owned.level++));
  // KindIndex picks the mission, so this array must keep the order character, club, ball.
  call.CountMission(
      std::array{MissionKind::UpgradeCharacter, MissionKind::UpgradeClub, MissionKind::UpgradeBall}[KindIndex(kind)]);

  // The costs are read at the new level, so the client sees what the next upgrade takes, not what
  // this one took.
  Json info = {{"itemId", owned.id},
               {"level", owned.level},
               {"cur_piece", owned.pieces},
               {"needed_piece", PiecesToLeave(grade, owned.level)},
               {"lvupGold", GoldToLeave(grade, owned.level)}};
  if (kind == Goods::Character) {
    info.update({{"ABILITY", item.skills.at(0)}, {"ABILITY_POS", item.skillChance}, {"BONUS_REWARD", item.goldBonus}});
  } else if (kind == Goods::Club) {
    info.update({{"ACCURANCY", item.accuracy}, {"GUIDELINE", item.guide}});
  } else {
    info["INCREASE_ACCU"] = item.accuracy;
  }
  return {{"gold", call.player.gold}, {"cash", call.player.gems}, {"itemInfo", info}};
}

Json Equip(Call& call, Goods kind) {
  const int id = NamedItem(call, kind).id;
  const int before = std::exchange(call.player.equipped[KindIndex(kind)], id);
  // Equipping the item already in use reports 0 as the previous one. Otherwise the client would
  // clear the very item it has just set.
  return {{"itemId", id}, {"prevItemId", before == id ? 0 : before}};  // the client clears the previous one last
}

// An item that stands in another slot changes places with this slot's.
Json PutInDeck(Call& call, Goods kind, DeckType deck) {
  // A reference to the row for this kind in this deck, so the writes below change the player's
  // deck itself.
  Player::DeckRow& slots = call.player.Slots(deck, kind);
  const int id = NamedItem(call, kind).id;
  int& slot = slots[call.form.Id("deckId", kDeckSlots) - 1];
  const int before = slot;
  // Has to run before the slot is written, or the search could find this slot instead of the
  // other. In a row that starts 4, 7, putting 7 in slot 1 gives 7, 4, so no item stands twice.
  if (const auto other = std::ranges::find(slots, id); before != id && other != slots.end()) *other = before;
  slot = id;
  Json reply = DeckObject(call.player, deck);
  reply["prevItemId"] = before;
  return reply;
}

Json PutInPveDeck(Call& call, Goods kind) { return PutInDeck(call, kind, DeckType::Pve); }

Json PutInNamedDeck(Call& call) {
  const int kind = call.form.Integer("itemType", static_cast<int>(Goods::Character), static_cast<int>(Goods::Ball));
  const int deck = call.form.Id("deckType", call.player.decks.size());
  // The bounds on both numbers are what the casts to the enums rest on. Deck types count from 1
  // here, as other IDs do.
  return PutInDeck(call, static_cast<Goods>(kind), static_cast<DeckType>(deck));
}

Json SetSkin(Call& call) {
  OwnedItem& owned = NamedItem(call, Goods::Character);
  owned.skin = call.form.Id("skinId", ById(call.economy.items.characters, owned.id).skins);
  // Skin 1 comes with each character and needs no record; the others must be in the owned set.
  Require(owned.skin == 1 || owned.skins.contains(owned.skin), Error::Locked);
  return {{"itemId", owned.id}, {"skinId", owned.skin}};
}

}  // namespace

void AddItemCalls(Routes& routes) {
  for (const Goods kind : kItemKinds) {
    const auto add = [&](const char* verb, Json (*answer)(Call&, Goods)) {
      // Copies `answer` and `kind` into the handler, which is called long after both have gone out
      // of scope.
      routes[fmt::format("/{}/{}", KindName(kind), verb)] = {[=](Call& call) { return answer(call, kind); }};
    };
    add("list", List);
    add("upgrade", Upgrade);
    add("setItem", Equip);
    // The path for a kind names no deck and means the PVE one. The call under /deck takes kind and
    // deck from the form.
    add("setDeckItem", PutInPveDeck);
  }
  routes["/character/setSkin"] = {SetSkin};
  routes["/deck/setDeckItem"] = {PutInNamedDeck};
}

}  // namespace LocalServer
