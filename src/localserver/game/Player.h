// Everything the server knows of one account. It is stored as a JSON document with these members' names.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "localserver/game/Calendar.h"
#include "localserver/game/Reward.h"

namespace LocalServer {

constexpr int kDeckSlots = 4;
constexpr int kChestSlots = 4;
constexpr int kDailySpecials = 3;
constexpr int kPortraits = 25;

// The built-in portrait that shows a golfer in an outfit: portraits 2 to 17 show golfers 1 to 16 in their first
// outfit, and the last eight show some of them in another. 0 for an outfit that no portrait shows.
int PortraitOf(int character, int skin);
constexpr int kLastTutorialStep = 3;

enum class DeckType { Pvp = 1, Pve, Championship };
enum class MissionKind { PlayGame, UpgradeCharacter, UpgradeClub, UpgradeBall, WatchAd, Count };

struct OwnedItem {
  int id = 0, level = 1;
  int pieces = 0;  // towards the next level
  int skin = 1;
  std::set<int> skins;  // those owned besides the first

  bool operator==(const OwnedItem&) const = default;
};

// Stamina or tickets, which come back with time.
struct Meter {
  int count = 0;
  Time since = 0;  // when the next one began to come back

  bool operator==(const Meter&) const = default;
};

struct ChestSlot {
  int chest = 0;     // 0 when empty
  Time readyAt = 0;  // 0 while locked

  bool operator==(const ChestSlot&) const = default;
};

struct Gift {
  int seq = 0;
  std::string title;  // a key of texts.json, or the text itself
  Reward reward;
  Time sentAt = 0;

  bool operator==(const Gift&) const = default;
};

struct Mail {
  int seq = 0;
  std::string text;  // as a gift's title
  Time sentAt = 0;

  bool operator==(const Mail&) const = default;
};

// What all the finished seasons of one ranking have brought.
struct Record {
  std::array<int, 3> medals{};  // gold, silver, bronze
  int bestRank = 0;

  bool operator==(const Record&) const = default;
};

struct Placing {
  int rank = 0;  // 0 for none
  std::vector<Reward> rewards;

  bool operator==(const Placing&) const = default;
};

struct TourRecord {
  int bestHole = 0, bestBall = 0, chests = 0, clears = 0, plays = 0;

  bool operator==(const TourRecord&) const = default;
};

// A round of a tour or of the championship, as far as its holes have been reported.
struct Run {
  int tour = 0;    // of a tour's round; 0 when none is under way
  int season = 0;  // of a championship round; likewise
  int holes = 0, balls = 0, holesInOne = 0, coins = 0, timeMs = 0;
  int lastHole = -1;  // the number of the last hole reported with one, from 0

  bool operator==(const Run&) const = default;
};

struct MissionProgress {
  int claimed = 0, count = 0;

  bool operator==(const MissionProgress&) const = default;
};

// Starts afresh at midnight.
struct Today {
  int day = 0;
  bool greeted = false;  // the day's attendance has been paid
  std::array<MissionProgress, static_cast<int>(MissionKind::Count)> missions{};
  int missionPoints = 0;
  bool missionChestTaken = false;
  int staminaAds = 0, ticketAds = 0, adRewards = 0, oneMoreChests = 0, adEntries = 0;
  std::set<int> flyingTaken;
  bool specialsSeen = false, specialsRefreshed = false;
  std::array<int, kDailySpecials> specialsBought{};
  std::set<int> offersBought;
  bool freeChampionshipUsed = false, freeLuckyShotUsed = false;

  bool operator==(const Today&) const = default;
};

struct Visits {
  int days = 0, lastDay = 0;
  int streak = 0;  // days in a row
  std::array<bool, 2> streakClaimed{};

  bool operator==(const Visits&) const = default;
};

// The roulette's prizes are drawn when it is offered.
struct Wheel {
  int freeIndex = 0, gemIndex = 0;
  bool freeWaiting = false, gemWaiting = false;

  bool operator==(const Wheel&) const = default;
};

struct LeagueStanding {
  int season = 0;
  std::int64_t league = 0;  // 0 until the season's first win
  std::int64_t prize = 0;
  Placing lastLeague, lastLocal, lastWorld;
  bool unclaimed = false;

  bool operator==(const LeagueStanding&) const = default;
};

struct ChampionshipStanding {
  int season = 0, tickets = 0;
  Run best, run;
  Placing last;
  bool unclaimed = false;

  bool operator==(const ChampionshipStanding&) const = default;
};

struct PassProgress {
  int season = 0, step = 1, points = 0;
  bool bought = false;
  std::set<int> freeTaken, paidTaken;

  bool operator==(const PassProgress&) const = default;
};

struct LuckyShot {
  int tickets = 0;
  int balls = 0;  // left in the game under way
  bool premium = false;
  bool justBought = false;  // the client plays a ticket from the store without announcing the game

  bool operator==(const LuckyShot&) const = default;
};

struct Player {
  using DeckRow = std::array<int, kDeckSlots>;

  static Player FromDocument(const Json& document);
  Json ToDocument() const;

  std::vector<OwnedItem>& Items(Goods kind);
  OwnedItem* Find(Goods kind, int id);
  OwnedItem& Obtain(Goods kind, int id);  // owned from now on
  DeckRow& Slots(DeckType deck, Goods kind) { return decks[static_cast<int>(deck) - 1][KindIndex(kind)]; }
  OwnedItem InDeck(DeckType deck, Goods kind, int slot);  // slot from 0

  bool operator==(const Player&) const = default;

  std::string nick;
  int nickChanges = 0, portrait = 1;
  std::string country, supportCode, facebookId;
  bool googleLinked = false, appleLinked = false, termsAgreed = false;
  std::set<std::string> linkGifted;  // services whose first link has paid its gift to this account

  std::int64_t gold = 0, gems = 0;
  int level = 1, exp = 0;
  int tutorialStep = 0;
  bool tutorialPaid = false, tutorialChestTaken = false;

  std::vector<OwnedItem> characters, clubs, balls;
  std::array<std::array<DeckRow, kItemKinds.size()>, 3> decks{};  // item ids by DeckType, kind and slot
  std::array<int, kItemKinds.size()> equipped{};
  std::set<int> emojis{1};

  Meter stamina, tickets;
  int magicTickets = 0, adEntryTickets = 0;
  std::array<ChestSlot, kChestSlots> slots{};
  bool oneMoreEarned = false;
  Time freeGoldAt = 0, freeChestAt = 0, adChestAt = 0;  // when each comes back

  std::vector<Gift> gifts;
  std::vector<Mail> mail;
  int nextSeq = 1;
  std::set<std::string> giftCodes;  // those used
  bool paying = false;
  std::set<std::string> owns;  // the store products that sell only once
  bool thanked = false;        // the thank-you banner's gift has been taken

  int battleStadium = 0;  // whose entry is paid and whose result is still owed; 0 for none
  int plays = 0, wins = 0;
  std::vector<TourRecord> tours;  // of the tours opened so far
  Run tourRun;
  Wheel wheel;
  LuckyShot luckyShot;

  LeagueStanding league;
  ChampionshipStanding championship;
  PassProgress pass;
  Record leagueRecord, localRecord, worldRecord, championshipRecord;
  int worldTop10 = 0, worldTop100 = 0;

  Today today;
  Visits visits;
};

}  // namespace LocalServer
