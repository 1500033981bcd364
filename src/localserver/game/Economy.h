// Every price, prize, timer and stat, as read from assets/Economy/. Each member of Economy is one file there.
// Ids count from 1 and are positions in their list; odds are weights, the first for grade or chest 1.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "localserver/game/Reward.h"

namespace LocalServer {

template <class Row>
const Row& ById(const std::vector<Row>& rows, int id) {
  return rows.at(id - 1);
}

struct Grade {
  std::vector<int> pieces, gold;     // the price of leaving each level
  int pieceGold = 0;                 // refunded for a piece that no level needs
  int dealPieces = 0, dealGems = 0;  // one purchase of a daily special
};

// A golfer, a club or a ball at level 1. The client scales the stats by level.
struct Item {
  int id = 0, grade = 0;
  int accuracy = 0;  // % of the aiming error removed; clubs and balls
  int guide = 0;     // steps of the aiming line; clubs
  int skins = 1;
  std::vector<int> skills;
  int skillChance = 0, goldBonus = 0;  // %; golfers
  std::string perk;                    // the stat that it raises for the whole account, from perkLevel on
  int perkAmount = 0, perkLevel = 0;
};

struct Catalogue {
  const std::vector<Item>& Of(Goods kind) const;
  const Grade& GradeOf(const Item& item) const { return ById(grades, item.grade); }

  std::vector<Grade> grades;
  std::vector<Item> characters, clubs, balls;
  int emojiSets = 0;
};

struct Refill {
  int cap = 0, minutes = 0;  // one comes back every `minutes`, up to the cap
  int gemPrice = 0, gemAmount = 0, adAmount = 0, adsPerDay = 0;
};

struct Chest {
  int cards = 0, gold = 0;        // the gold is one of the cards
  std::vector<int> pieces, odds;  // by grade
  int unlockMinutes = 0, unlockGems = 0;
  int shopGems = 0;  // 0 when it is not for sale
};

struct Progress {
  struct Start {
    int gold = 0;
    std::vector<int> characters;  // one per deck slot
    int club = 0, ball = 0;
    Reward gift;
  } start;
  struct Tutorial {
    int chest = 0, gems = 0;  // for its match
    int gold = 0;             // for finishing it
  } tutorial;
  std::vector<int> levelExp;  // needed to leave each level
  int levelGems = 0, interstitialLevel = 0;
  Refill stamina, tickets;
  std::vector<Chest> chests;
  int spareSkinGems = 0;  // refunded for a skin or emoji set already owned
  int emojiPercent = 0;   // how often the magic chest holds an emoji set in place of a skin
  Reward linkGift;
};

struct Stadium {
  int level = 0, fee = 0, feeGems = 0, prize = 0, winExp = 0, loseExp = 0, firstInGold = 0, coinGold = 0;
  int rivalLevel = 0, power = 0, accuracy = 0, wind = 0, openGems = 0;
  std::vector<int> chestOdds;
};

struct HoleChest {
  int hole = 0, chest = 0;
};

struct Tour {
  int holes = 0, stamina = 0, holeGold = 0, holeInOneGold = 0, coinGold = 0, finishGold = 0, holeExp = 0;
  int power = 0, accuracy = 0, wind = 0, openGems = 0;
  std::vector<HoleChest> chests;  // each is paid once
};

struct Sector {
  int weight = 0;
  Reward prize;
};

struct Modes {
  std::vector<Stadium> stadiums;
  std::vector<Tour> tours;
  struct Milestone {  // paid for every so many wins, and for every so many tours played
    int every = 0, gold = 0;
    Reward card;
  } milestone;
  struct Wheels {
    int gemPrice = 0, everyHoles = 0;
    std::vector<Sector> free, gem;
  } wheels;
  struct Championship {
    int holes = 0, closedMinutes = 0;  // it closes this long before the next season
    std::vector<HoleChest> chests;     // a run earns the last one that it reaches
  } championship;
  struct LuckyShot {
    int freeBalls = 0, premiumBalls = 0;
    std::vector<Reward> free, premium;  // by ring, from the middle
  } luckyShot;
};

struct Band {
  int first = 0, last = 0;  // places; last 0 is open-ended
  std::vector<Reward> rewards;
};

struct PassStep {
  int points = 0, unlockGems = 0;  // either leads to the next step
  Reward free, paid;
};

struct Seasons {
  std::vector<std::vector<Band>> leagueBands;  // by tier
  std::vector<Band> localBands, worldBands, championshipBands;
  struct Pass {
    int winPoints = 0, lossPoints = 0, holePoints = 0;
    std::vector<PassStep> steps;
  } pass;
};

struct Mission {
  int count = 0, points = 0;
  Reward reward;
};

struct Streak {
  int days = 0;
  std::vector<Reward> choices;
};

struct TimedReward {
  int minutes = 0;
  Reward reward;
};

struct Daily {
  std::vector<std::vector<Mission>> missions;  // a chain for each MissionKind
  int missionPoints = 0, missionChest = 0;
  std::vector<Reward> attendance;
  std::vector<Streak> streaks;
  TimedReward freeGold, freeChest, adChest;
  std::vector<Reward> adRewards, flyingRewards;
  int oneMoreChests = 0, adEntries = 0;
};

struct GemPack {
  int num = 0, bonusPercent = 0;
  std::string price;
};

struct GoldPack {
  int num = 0, bonusPercent = 0, gems = 0;
};

struct Shop {
  std::vector<GemPack> gemPacks;
  std::vector<GoldPack> goldPacks;
  struct StarterPack {
    int gems = 0, gold = 0, chest = 0;
    std::string price, priceBefore;
    int multiple = 0;
  } starterPack;
  Reward premiumDeal;
  std::map<std::string, std::vector<Reward>> bundles;  // by store product
  std::vector<Reward> freeOffer;
  std::vector<Reward> thanksGift;   // once for each account, from the thank-you banner
  std::vector<int> levelOfferFrom;  // the account level from which each variant of offer 5 is shown
  int cardOfferDeals = 0;           // a card of offers 2 and 3 holds this many daily specials' worth of pieces
};

struct RivalNames {
  std::vector<std::string> nickStarts, nickEnds;  // there is a computer player for every pair
  std::vector<std::string> countries;
  std::map<std::string, std::string> countryOfLanguage;  // where a new account is taken to live
};

struct Economy {
  // Throws std::runtime_error with the name of a file that is missing, damaged or at odds with the others.
  static Economy Load(const std::filesystem::path& folder);

  bool Exists(const Reward& reward) const;
  const std::string& Text(const std::string& key, std::string_view language) const;  // English if need be

  Catalogue items;
  Progress progress;
  Modes modes;
  Seasons seasons;
  Daily daily;
  Shop shop;
  RivalNames rivals;
  std::map<std::string, std::map<std::string, std::string>> texts;
};

}  // namespace LocalServer
