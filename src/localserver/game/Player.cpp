/*
 * Converts a player to and from the stored JSON document, and looks up the items the player owns.
 * The macro lists below define the document: a member's name is its key, and a member left out of
 * its list is neither stored nor read back. Item lookups go through Items, which picks the list
 * for a kind; Find only looks, Obtain adds what is absent, and InDeck answers with a copy.
 */
#include "localserver/game/Player.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace LocalServer {

namespace {

// A golfer with a skin. A pair's place in the table below decides its portrait number, so
// reordering the table changes which portrait is found.
struct Outfit {
  int character, skin;
};

// The golfers that the last eight portraits show, in the order of the portraits.
constexpr std::array<Outfit, kPortraits - 17> kOtherOutfits = {
    {{1, 2}, {5, 2}, {9, 2}, {12, 4}, {13, 4}, {14, 2}, {15, 2}, {16, 2}}};

}  // namespace

// The table is searched first, then the rule for first outfits applies. Golfer 12 in skin 4 is at
// index 3 and gives 18 + 3 = 21; golfer 16 in skin 1 gives 17; golfer 3 in skin 2 gives 0.
int PortraitOf(int character, int skin) {
  for (int k = 0; k < std::ssize(kOtherOutfits); ++k) {
    if (kOtherOutfits[k].character == character && kOtherOutfits[k].skin == skin) return 18 + k;
  }
  // Golfers start at 1, so the lowest portrait found is 2; portrait 1, a new player's default, is
  // never the answer.
  return skin == 1 && character >= 1 && character <= 16 ? character + 1 : 0;
}

// A member that a stored document lacks takes its default, so adding one needs no migration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedItem, id, level, pieces, skin, skins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Meter, count, since)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestSlot, chest, readyAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gift, seq, title, reward, sentAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mail, seq, text, sentAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, medals, bestRank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Placing, rank, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TourRecord, bestHole, bestBall, chests, clears, plays)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Run, tour, season, holes, balls, holesInOne, coins, timeMs, lastHole)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MissionProgress, claimed, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Today, day, greeted, missions, missionPoints, missionChestTaken,
                                                staminaAds, ticketAds, adRewards, oneMoreChests, adEntries, flyingTaken,
                                                specialsSeen, specialsRefreshed, specialsBought, offersBought,
                                                freeChampionshipUsed, freeLuckyShotUsed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Visits, days, lastDay, streak, streakClaimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wheel, freeIndex, gemIndex, freeWaiting, gemWaiting)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeagueStanding, season, league, prize, lastLeague, lastLocal, lastWorld,
                                                unclaimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChampionshipStanding, season, tickets, best, run, last, unclaimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PassProgress, season, step, points, bought, freeTaken, paidTaken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckyShot, tickets, balls, premium, justBought)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, nick, nickChanges, portrait, country, supportCode, facebookId,
                                                googleLinked, appleLinked, linkGifted, termsAgreed, gold, gems, level,
                                                exp, tutorialStep, tutorialPaid, tutorialChestTaken, characters, clubs,
                                                balls, decks, equipped, emojis, stamina, tickets, magicTickets,
                                                adEntryTickets, slots, oneMoreEarned, freeGoldAt, freeChestAt,
                                                adChestAt, gifts, mail, nextSeq, giftCodes, paying, owns, thanked,
                                                battleStadium, plays, wins, tours, tourRun, wheel, luckyShot, league,
                                                championship, pass, leagueRecord, localRecord, worldRecord,
                                                championshipRecord, worldTop10, worldTop100, today, visits)

Player Player::FromDocument(const Json& document) { return document.get<Player>(); }

// The conversion to Json is implicit and uses the function that the Player macro generates.
// Renaming a member changes its key, and documents stored under the old name then load with the
// default.
Json Player::ToDocument() const { return *this; }

// Whatever is neither a golfer nor a club falls through to the balls, so pass only the three item
// kinds.
std::vector<OwnedItem>& Player::Items(Goods kind) {
  return kind == Goods::Character ? characters : kind == Goods::Club ? clubs : balls;
}

// The pointer leads into the player's vector. Obtaining a new item of the same kind can move the
// elements and leave it dangling.
OwnedItem* Player::Find(Goods kind, int id) {
  auto& items = Items(kind);
  const auto item = std::ranges::find(items, id, &OwnedItem::id);
  return item == items.end() ? nullptr : &*item;
}

// Looking first keeps each id in the list once. A new item starts at level 1 with no pieces and
// the first skin. The reference lasts only until the list grows again.
OwnedItem& Player::Obtain(Goods kind, int id) {
  OwnedItem* item = Find(kind, id);
  return item ? *item : Items(kind).emplace_back(OwnedItem{.id = id});
}

// Returns a copy, so changing it does not change the player. An id that the player does not own
// comes back as a level 1 item and is not added to the list.
OwnedItem Player::InDeck(DeckType deck, Goods kind, int slot) {
  // at() throws std::out_of_range for a slot outside 0 to 3, where plain indexing would read past
  // the row.
  const int id = Slots(deck, kind).at(slot);
  const OwnedItem* item = Find(kind, id);
  return item ? *item : OwnedItem{.id = id};
}

}  // namespace LocalServer
