#pragma once
// The player's account as the server last reported it. "/account/info" fills it at every boot, and other replies
// overwrite single fields. Like all the caches it is for the main thread only, and its dates are device-clock texts.

#include <cstdint>
#include <string>

#include "engine/core/Signal.h"

namespace OV::Data {

class Reply;

class Account {
 public:
  // Also sets the server clock, the decks, the emoji, the login rewards, the notice and the last league result.
  static void SetData(const Reply& json);
  // Totals the bonuses that levelled items give the whole account. Needs the three item lists.
  static void UpdateAccountUnlock();

  static int Stamina();    // the stored count plus what has regenerated since
  static int TicketPVP();  // likewise
  static bool IsTutorialDone() { return tutorial_step >= tutorial_laststep; }
  static bool IsSkipRewardAds() { return skipRewardAds; }
  static int totalFirstPlace();
  static int GetTrophyId();               // the best trophy's icon: 1-3 league bronze to gold, 4-6 world, 0 none
  static std::string GetProfileThumId();  // the Facebook id when its picture is chosen, else the picture's number

  static inline Signal<> payingUserSeen;  // the store bridge answers by turning premium on

  static inline std::string nick;         // shown to the player
  static inline std::string nick_open;    // the display name; the text "null" when there is none
  static inline std::string nick_unique;  // what ranking rows are matched against
  static inline int nickChangeCount = 0;
  static inline std::uint64_t coin = 0, gem = 0;
  static inline int level = 0, exp = 0, maxExp = 0;  // maxExp is 0 at the top level

  static inline int stamina = 0, maxStamina = 0;
  static inline std::string staminaUpdateTime;
  static inline int staminaAdCount = 0, staminaAdCountMax = 0, staminaGemPrice = 0;
  static inline int staminaRefillMinute = 1, staminaGemRefillAmount = 1, staminaAdRefillAmount = 1;

  static inline int ticketPVP = 0, maxTicketPVP = 0;
  static inline std::string ticketPVPUpdateTime;
  static inline int ticketPVPAdCount = 0, ticketPVPAdCountMax = 0, ticketPVPGemPrice = 0;
  static inline int ticketPVPRefillMinute = 1, ticketGemRefillAmount = 1, ticketAdRefillAmount = 1;

  static inline int magicBoxTicket = 0, luckyshotTicket = 0, luckyshotFreeTicket = 0;

  static inline int profileThum = 0;  // 1 is the linked Facebook picture
  static inline std::string facebookId;
  static inline std::string CSCode;  // the player's id for support
  static inline int league = 1;
  static inline std::uint64_t prize = 0;
  static inline std::string countryCode = "-";
  static inline std::string seasonEndTime;
  static inline int tutorial_step = 0, tutorial_reward = 0, tutorial_laststep = 3;
  static inline std::string serverTime;  // as sent, on the server's clock
  static inline int serverTMOffset = 0;

  // 1 is gold, 2 silver, 3 bronze.
  static inline int trophyLeague1 = 0, trophyLeague2 = 0, trophyLeague3 = 0;
  static inline int trophyWorld1 = 0, trophyWorld2 = 0, trophyWorld3 = 0;
  static inline int trophyLocal1 = 0, trophyLocal2 = 0, trophyLocal3 = 0;
  static inline int trophyChampionship1 = 0, trophyChampionship2 = 0, trophyChampionship3 = 0;
  static inline int playCount = 0, win = 0;
  static inline int leagueBestRank = 0, localBestRank = 0, worldBestRank = 0, championshipBestRank = 0;

  static inline int characterUnlockPower = 0, characterUnlockBonus = 0, characterUnlockAbility = 0;
  static inline int clubUnlockAccuracy = 0, clubUnlockGuide = 0, ballUnlockAccuracy = 0;

  static inline int unlockLevelPVP = 3, unlockLevelClan = 5;
  static inline int playCountFromLogin = 0;
  static inline int interstitial_level = 2;  // from this level on an ad may follow a match
  static inline bool skipRewardAds = false;
};

// Today's matches. Counted on the device and never saved, apart from the day they belong to.
class LoginStat {
 public:
  static void UpdateLoginStat();  // starts the counters again on a new device day

  static inline int playCount = 0, winPVP = 0, losePVP = 0;
};

}  // namespace OV::Data
