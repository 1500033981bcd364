#pragma once
// Golfers, clubs and balls: their lists, their level-ups, and their places in the decks. A `deckId` is a slot, from 1.

#include "net/api/Callback.h"

namespace OV::Http {

class Character {
 public:
  static void getList(HttpResponseCallback callback);
  static void levelUp(int itemId, HttpResponseCallback callback);
  static void setItem(int itemId, HttpResponseCallback callback);
  static void setDeckItem(int itemId, int deckId, HttpResponseCallback callback);
  static void setSkin(int itemId, int skinId, HttpResponseCallback callback);  // the caller sets skinId
};

class CharacterRes {
 public:
  static void getList(const Reply& reply);
  static void levelUp(const Reply& reply);
  static void setItem(const Reply& reply);
  static void setDeckItem(const Reply& reply);
};

class GolfClub {
 public:
  static void getList(HttpResponseCallback callback);
  static void levelUp(int itemId, HttpResponseCallback callback);
  static void setItem(int itemId, HttpResponseCallback callback);
  static void setDeckItem(int itemId, int deckId, HttpResponseCallback callback);
};

class GolfClubRes {
 public:
  static void getList(const Reply& reply);
  static void levelUp(const Reply& reply);
  static void setItem(const Reply& reply);
  static void setDeckItem(const Reply& reply);
};

class GolfBall {
 public:
  static void getList(HttpResponseCallback callback);
  static void levelUp(int itemId, HttpResponseCallback callback);
  static void setItem(int itemId, HttpResponseCallback callback);
  static void setDeckItem(int itemId, int deckId, HttpResponseCallback callback);
};

class GolfBallRes {
 public:
  static void getList(const Reply& reply);
  static void levelUp(const Reply& reply);
  static void setItem(const Reply& reply);
  static void setDeckItem(const Reply& reply);
};

class Deck {
 public:
  // The numbers of a DeckType and a RewardType. The reply is written into the current deck.
  static void setDeckItem(int deckType, int itemType, int itemId, int deckId, HttpResponseCallback callback);
};

class DeckRes {
 public:
  static void setDeckItem(const Reply& reply);
};

}  // namespace OV::Http
