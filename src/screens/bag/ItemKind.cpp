/*
 * Maps an ItemKind to its list, deck slot, reward type and sprite kind, so that the bag's screens
 * need no code per kind. The rest holds the display rules shared by cards and popups: pictures,
 * frames and the piece gauge.
 */
#include "screens/bag/ItemKind.h"

#include "data/Deck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

using namespace OV::Data;

// The pointers lead into the data lists themselves. They hold only until the list behind them is
// rebuilt or grows, so use them at once and keep the id for later.
std::vector<const Item*> ItemsOf(ItemKind kind) {
  std::vector<const Item*> items;
  const auto add = [&items](const auto& list) {
    for (const Item& item : list) items.push_back(&item);
  };
  switch (kind) {
    case ItemKind::Character: add(CharacterList::list); break;
    case ItemKind::Club: add(GolfClubList::list); break;
    case ItemKind::Ball: add(GolfBallList::list); break;
  }
  return items;
}

const Item* FindItem(ItemKind kind, int id) {
  if (kind == ItemKind::Character) return CharacterList::Get(id);
  if (kind == ItemKind::Club) return GolfClubList::Get(id);
  return GolfBallList::Get(id);
}

const Item* ItemInSlot(ItemKind kind, int deckId) {
  if (kind == ItemKind::Character) return Deck::GetCharacter(deckId);
  if (kind == ItemKind::Club) return Deck::GetGolfClub(deckId);
  return Deck::GetGolfBall(deckId);
}

RewardType RewardTypeOf(ItemKind kind) {
  // The entries follow the enum's order, here and in SpriteKindOf; a new or moved kind needs both
  // arrays changed.
  return std::array{RewardType::Character, RewardType::GolfClub, RewardType::GolfBall}[static_cast<int>(kind)];
}

SpriteKind SpriteKindOf(ItemKind kind) {
  return std::array{SpriteKind::SpriteCharacter, SpriteKind::SpriteClub,
                    SpriteKind::SpriteBall}[static_cast<int>(kind)];
}

Sprite ItemPicture(SpriteKind kind, int id) {
  // A golfer without a record has no known skin, and falls back to the plain thumbnail like clubs
  // and balls.
  const Character* golfer = kind == SpriteKind::SpriteCharacter ? CharacterList::Get(id) : nullptr;
  return LobbySprites::OrNeutral(golfer ? LobbySprites::LoadSpriteCharacterSkin(id, golfer->skinId)
                                        : LobbySprites::LoadThumSprite(kind, id));
}

Sprite CardFrame(int grade) {
  constexpr int kTopGrade = 5;
  // Grades outside 1 to 5 take the nearest frame: 0 gives frame 1, and 7 gives frame 5.
  return LobbySprites::LoadThumSprite(SpriteKind::SpriteCard, std::clamp(grade, 1, kTopGrade));
}

bool HasPiecesToLevelUp(const Item& item) { return !item.isMaxLevel() && item.cur_piece >= item.grade_card; }

void ShowPieces(Text& label, Image& gauge, int pieces, int needed) {
  label.SetText(Format("{0}/{1}", pieces, needed));
  // 5 of 20 pieces fill a quarter, while 30 of 20 stay at a full gauge although the label reads
  // "30/20". When none are needed the gauge is full, which also avoids a division by zero.
  gauge.fill = needed > 0 ? Clamp01(static_cast<float>(pieces) / static_cast<float>(needed)) : 1;
}

void ShowPieces(Text& label, Image& gauge, const Item& item) {
  // Below the top level, grade_card is the number of pieces that the next level takes.
  if (!item.isMaxLevel()) return ShowPieces(label, gauge, item.cur_piece, item.grade_card);
  label.SetText(Localized("Bag_Lang", "MAX"));
  gauge.fill = 1;
}
