/*
 * Stores item ids per deck and slot, and resolves them to catalogue items on request. A match type
 * maps to a deck type, and that to one shared DeckData; the getters and setters take their slots
 * from there.
 */
#include "data/Deck.h"

#include "data/Items.h"

namespace OV::Data {
namespace {

constexpr int kDefaultItem = 1;

int ItemIn(const std::vector<int>& slots, int slot) {
  // The default covers only a slot outside the deck. A slot that still holds 0 returns 0, and the
  // catalogue is asked for that.
  const int* itemId = Nth(slots, slot);
  return itemId ? *itemId : kDefaultItem;
}

void Put(std::vector<int>& slots, int slot, int itemId) {
  if (int* entry = Nth(slots, slot)) *entry = itemId;
}

}  // namespace

void Deck::SetData(DeckType type, const Reply& json) {
  // A missing deck block leaves the deck as it was.
  if (!json) return;
  for (int slot = 1; slot <= GetDeckSize(type); ++slot) {
    const auto item = [&](std::string_view key) {
      const int itemId = json.Int(Numbered(key, slot));
      // Each kind falls back on its own, so a slot may keep its golfer and club while its ball
      // becomes item 1.
      return itemId == 0 ? kDefaultItem : itemId;
    };
    SetCharacter(type, slot, item("characterId"));
    SetGolfClub(type, slot, item("golfClubId"));
    SetGolfBall(type, slot, item("golfBallId"));
  }
}

DeckType Deck::GetType(GameType type) {
  if (type == GameType::WorldShip) return DeckType::CHAMPIONSHIP;
  // Stage, Pve and LuckyShot all play with the PVE deck.
  return type == GameType::PvP ? DeckType::PVP : DeckType::PVE;
}

DeckData& Deck::GetDeck(DeckType type) {
  if (type == DeckType::CHAMPIONSHIP) return championship;
  // Returned by reference, so a write through it changes the deck itself.
  return type == DeckType::PVP ? pvp : pve;
}

Character* Deck::GetCharacter(DeckType type, int slot) {
  return CharacterList::Get(ItemIn(GetDeck(type).character, slot));
}

GolfClub* Deck::GetGolfClub(DeckType type, int slot) { return GolfClubList::Get(ItemIn(GetDeck(type).golfclub, slot)); }

GolfBall* Deck::GetGolfBall(DeckType type, int slot) { return GolfBallList::Get(ItemIn(GetDeck(type).golfball, slot)); }

void Deck::SetCharacter(DeckType type, int slot, int itemId) { Put(GetDeck(type).character, slot, itemId); }
void Deck::SetGolfClub(DeckType type, int slot, int itemId) { Put(GetDeck(type).golfclub, slot, itemId); }
void Deck::SetGolfBall(DeckType type, int slot, int itemId) { Put(GetDeck(type).golfball, slot, itemId); }

}  // namespace OV::Data
