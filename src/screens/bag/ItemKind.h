#pragma once
// The three kinds of item behind one face, so that a card, a list or a popup is written once. A kind's number is its
// tab in the bag.

#include <vector>

#include "data/Items.h"
#include "shell/hub/LobbySprites.h"

class Image;
class Text;

enum class ItemKind { Character, Club, Ball };

std::vector<const OV::Data::Item*> ItemsOf(ItemKind kind);    // in the server's order
const OV::Data::Item* FindItem(ItemKind kind, int id);        // null for an unknown id
const OV::Data::Item* ItemInSlot(ItemKind kind, int deckId);  // of the current deck
OV::Data::RewardType RewardTypeOf(ItemKind kind);
SpriteKind SpriteKindOf(ItemKind kind);

Sprite ItemPicture(SpriteKind kind, int id);  // a golfer in the skin that it wears
Sprite CardFrame(int grade);

bool HasPiecesToLevelUp(const OV::Data::Item& item);
void ShowPieces(Text& label, Image& gauge, int pieces, int needed);
void ShowPieces(Text& label, Image& gauge, const OV::Data::Item& item);  // full at the top level
