#pragma once
// The three decks: four slots each, and a golfer, a club and a ball in every slot. Slots count from 1. The server owns
// the decks, and only its replies write them.

#include <vector>

#include "data/GameType.h"

namespace OV::Data {

class Character;
class GolfBall;
class GolfClub;
class Reply;

enum class DeckType : int { PVP = 1, PVE = 2, CHAMPIONSHIP = 3 };
enum class DeckSize : int { PVP = 4, PVE = 4, CHAMPIONSHIP = 4 };  // slots of each deck

struct DeckData {
  explicit DeckData(int slots) : size(slots), character(slots), golfclub(slots), golfball(slots) {}

  int size;
  std::vector<int> character, golfclub, golfball;  // item ids; 0 until the first account reply
};

class Deck {
 public:
  static constexpr int SIZE = 4;

  static void SetData(DeckType type, const Reply& json);  // a slot that the reply leaves out gets item 1

  static DeckType GetType(GameType type);
  static void SetType(DeckType type) { currentDeckType = type; }
  static DeckData& GetDeck(DeckType type);
  static DeckData& GetDeck(GameType type) { return GetDeck(GetType(type)); }
  static DeckData& GetDeckCurrent() { return GetDeck(currentDeckType); }
  static int GetDeckSize() { return GetDeckCurrent().size; }
  static int GetDeckSize(DeckType type) { return GetDeck(type).size; }
  static int GetDeckSize(GameType type) { return GetDeck(type).size; }

  // A slot outside the deck reads as item 1. Null when the catalogue has no such item.
  static Character* GetCharacter(DeckType type, int slot);
  static Character* GetCharacter(GameType type, int slot) { return GetCharacter(GetType(type), slot); }
  static Character* GetCharacter(int slot) { return GetCharacter(currentDeckType, slot); }
  static GolfClub* GetGolfClub(DeckType type, int slot);
  static GolfClub* GetGolfClub(GameType type, int slot) { return GetGolfClub(GetType(type), slot); }
  static GolfClub* GetGolfClub(int slot) { return GetGolfClub(currentDeckType, slot); }
  static GolfBall* GetGolfBall(DeckType type, int slot);
  static GolfBall* GetGolfBall(GameType type, int slot) { return GetGolfBall(GetType(type), slot); }
  static GolfBall* GetGolfBall(int slot) { return GetGolfBall(currentDeckType, slot); }

  // A slot outside the deck is ignored.
  static void SetCharacter(DeckType type, int slot, int itemId);
  static void SetCharacter(int slot, int itemId) { SetCharacter(currentDeckType, slot, itemId); }
  static void SetGolfClub(DeckType type, int slot, int itemId);
  static void SetGolfClub(int slot, int itemId) { SetGolfClub(currentDeckType, slot, itemId); }
  static void SetGolfBall(DeckType type, int slot, int itemId);
  static void SetGolfBall(int slot, int itemId) { SetGolfBall(currentDeckType, slot, itemId); }

  static inline DeckType currentDeckType = DeckType::PVP;
  static inline DeckData pvp{static_cast<int>(DeckSize::PVP)}, pve{static_cast<int>(DeckSize::PVE)},
      championship{static_cast<int>(DeckSize::CHAMPIONSHIP)};
  // The single deck of the older per-kind slot calls.
  static inline std::vector<int> character = std::vector<int>(SIZE), golfclub = character, golfball = character;
};

}  // namespace OV::Data
