/*
 * Copies the account reply into the static fields of Account and passes its other parts on to the
 * decks, emoji, login rewards, league result and notice. SetData sets the server clock before it
 * converts dates. Stamina and tickets are stored as the server counted them, and what has grown
 * back since is worked out at each question. The unlock totals come from the item lists instead of
 * the reply, so UpdateAccountUnlock is a separate call. LoginStat keeps its own daily counters,
 * apart from the reply.
 */
#include "data/Account.h"

#include <algorithm>
#include <cmath>

#include "data/Career.h"
#include "data/Deck.h"
#include "data/Emoji.h"
#include "data/Items.h"
#include "data/LoginReward.h"
#include "data/NoticeInfo.h"
#include "data/Ranking.h"
#include "foundation/Dates.h"
#include "foundation/qxUtil.h"
#include "services/Settings.h"

namespace OV::Data {
namespace {

constexpr int kDefaultInterstitialLevel = 2;
constexpr int kFacebookPicture = 1;
constexpr double kSecondsPerMinute = 60;

// The text "null" is stored as it is instead of going through the date conversion.
std::string UpdateTime(const Reply& value) { return value.Text() == "null" ? "null" : value.LocalTime(); }

// Takes either the whole reply or the object nested in it, since both use the same keys. Their
// spelling is uneven ("staminaAdCount" but "StaminaGemPrice", "MaxTicket" for maxTicketPVP) and
// has to stay as the server sends it.
void ReadCounters(const Reply& json) {
  Account::stamina = json.Int("stamina");
  Account::maxStamina = json.Int("maxStamina");
  Account::staminaUpdateTime = UpdateTime(json["staminaUpdateTime"]);
  Account::staminaAdCount = json.Int("staminaAdCount");
  Account::staminaAdCountMax = json.Int("staminaAdCountMax");
  Account::staminaGemPrice = json.Int("StaminaGemPrice");
  Account::ticketPVP = json.Int("ticketPVP");
  Account::maxTicketPVP = json.Int("MaxTicket");
  Account::ticketPVPUpdateTime = UpdateTime(json["ticketPVPUpdateTime"]);
  Account::ticketPVPAdCount = json.Int("ticketPVPAdCount");
  Account::ticketPVPAdCountMax = json.Int("MaxTicketAdCount");
  Account::ticketPVPGemPrice = json.Int("TicketGemPrice");
}

// Only a server that nests the counters under "stamina" sends these.
void ReadRefillRules(const Reply& json) {
  Account::staminaRefillMinute = json.Int("StaminaRefillMinute");
  Account::staminaGemRefillAmount = json.Int("StaminaGemRefillAmount");
  Account::staminaAdRefillAmount = json.Int("StaminaAdRefillAmount");
  Account::ticketPVPRefillMinute = json.Int("TicketRefillMinute");
  Account::ticketGemRefillAmount = json.Int("TicketGemRefillAmount");
  Account::ticketAdRefillAmount = json.Int("TicketAdRefillAmount");
  Account::magicBoxTicket = json.Int("skinTicket");
  Account::luckyshotTicket = json.Int("luckyshotTicket");
  Account::luckyshotFreeTicket = json.Int("luckyshotFreeTicket");
}

// Only ever switches a flag on: a reply without an id leaves the flag from an earlier account
// reply as it was.
void RememberLinkedSignIns(const Reply& json) {
  if (!json.Text("facebookId").empty()) Settings::SetInt("FacebookLogin", 1);
  if (!json.Text("appleGamecenter").empty()) Settings::SetInt("AppleLogin", 1);
  if (!json.Text("googlePlaystore").empty()) Settings::SetInt("GoogleLogin", 1);
}

// A refill rule that cannot be followed (no period, or no date to count from) leaves the count as the server stored it.
int Regenerated(int stored, int cap, const std::string& updateTime, int refillMinutes) {
  // A count at or over the cap comes back unchanged, so 12 with a cap of 10 stays 12.
  if (stored >= cap || refillMinutes <= 0 || !Dates::Parse(updateTime)) return stored;
  // Only whole periods count. With 3 stored, a cap of 10 and 5 minutes for each, 17 minutes are
  // 1020 / 300 = 3.4 periods, so the result is 6; after an hour 3 + 12 is cut to 10. The sum stays
  // a double until it is capped, so a long absence can't overflow an int. An update time in the
  // future gives negative periods, and the outer max stops the count at 0.
  const double periods = std::trunc(qxUtil::GetElapseTime(updateTime) / (refillMinutes * kSecondsPerMinute));
  return static_cast<int>(std::max(0.0, std::min<double>(stored + periods, cap)));
}

// Works on any list whose records have GetAccountUnlockType. Records that are still locked, or
// that unlock another type, add nothing.
template <class Record>
int UnlockTotal(const std::vector<Record>& records, AccountUnlockType type) {
  int total = 0;
  for (const Record& record : records) {
    const AccountUnlock unlock = record.GetAccountUnlockType();
    if (unlock.unlocked && unlock.type == type) total = Sum({total, unlock.amount});
  }
  return total;
}

}  // namespace

void Account::SetData(const Reply& json) {
  nick_open = json.Text("nick_open");
  nick_unique = json.Text("nick");
  // The player sees the display name, or the unique name when the server sends the text "null" for
  // it.
  nick = nick_open == "null" ? nick_unique : nick_open;
  nickChangeCount = json.Int("nickChangeCount");
  coin = json.Uint64("gold");
  gem = json.Uint64("cash");
  level = json.Int("level");
  maxExp = json.Int("maxExp");
  // At the top level maxExp is 0, and exp is then held at 0 whatever the reply says.
  exp = maxExp == 0 ? 0 : json.Int("exp");
  if (json.Int("payingUser") == 1) payingUserSeen.Emit();

  // Before any date is converted.
  serverTime = json.Text("serverTime");
  serverTMOffset = json.Int("tmOffset");
  qxUtil::InitServerTime(serverTime);

  // In a flat reply "stamina" is the count itself, not an object. The refill rules and the magic
  // box and lucky shot tickets then keep the values they had; the refill rules start at 1.
  if (const Reply nested = json["stamina"]; nested.Count() > 0) {
    ReadCounters(nested);
    ReadRefillRules(nested);
  } else {
    ReadCounters(json);
  }

  profileThum = json.Int("profileThum");
  facebookId = json.Text("facebookId");
  CSCode = json.Text("CSCode");
  prize = json.Uint64("prize");
  countryCode = json.Text("country_code");
  seasonEndTime = json.LocalTime("seasonEndTime");
  tutorial_step = json.Int("tutorial_step");
  tutorial_reward = json.Int("tutorial_reward");
  league = json.Int("lvGrade");
  ReadCareer<Account>(json);
  championshipBestRank = json.Int("championshipBestRank");
  unlockLevelPVP = json.Int("unlockLevelPVP");
  unlockLevelClan = json.Int("unlockLevelClan");
  // This key may be absent, so its default is chosen here and not left to Int.
  interstitial_level = json.Has("interstitial_level") ? json.Int("interstitial_level") : kDefaultInterstitialLevel;
  skipRewardAds = json.Int("skipRewardAds") >= 1;
  RememberLinkedSignIns(json);

  Deck::SetData(DeckType::PVE, json["deck"]);
  Deck::SetData(DeckType::PVP, json["deck_pvp"]);
  Deck::SetData(DeckType::CHAMPIONSHIP, json["deck_champ"]);
  // These three are handed on only when the reply carries them; otherwise their caches aren't
  // touched. The decks above are set every time, and the emoji pick their part out of the whole
  // reply.
  if (const Reply rewards = json["loginReward"]) LoginReward::SetData(rewards);
  if (const Reply result = json["rankingReward"]) MyLastResultInfo::SetData(result);
  if (const Reply notice = json["frontPopup"]) NoticeInfo::SetData(notice);
  Emoji::SetData(json);
}

// Each total is counted afresh and assigned, so calling this again doesn't add bonuses twice. It
// has to be called again once a list has changed, as nothing here watches them.
void Account::UpdateAccountUnlock() {
  using enum AccountUnlockType;
  characterUnlockPower = UnlockTotal(CharacterList::list, CHARACTER_POWER);
  characterUnlockAbility = UnlockTotal(CharacterList::list, CHARACTER_ABILITY);
  characterUnlockBonus = UnlockTotal(CharacterList::list, CHARACTER_BONUS);
  clubUnlockAccuracy = UnlockTotal(GolfClubList::list, CLUB_ACCURACY);
  clubUnlockGuide = UnlockTotal(GolfClubList::list, CLUB_GUIDE);
  ballUnlockAccuracy = UnlockTotal(GolfBallList::list, BALL_ACCURACY);
}

// Nothing is written back: the stored count and its update time stay a pair, and each call counts
// from them again.
int Account::Stamina() { return Regenerated(stamina, maxStamina, staminaUpdateTime, staminaRefillMinute); }
int Account::TicketPVP() { return Regenerated(ticketPVP, maxTicketPVP, ticketPVPUpdateTime, ticketPVPRefillMinute); }
int Account::totalFirstPlace() { return CountFirstPlaces<Account>(); }

int Account::GetTrophyId() {
  // Ordered from the least trophy to the best, so that index + 1 is the icon. The search runs down
  // from 6 to the first count above 0: a league gold and a world bronze give 4, since any world
  // trophy beats the league ones. With no trophies it ends at 0.
  const int countByIcon[] = {trophyLeague3, trophyLeague2, trophyLeague1, trophyWorld3, trophyWorld2, trophyWorld1};
  int icon = std::size(countByIcon);
  while (icon > 0 && countByIcon[icon - 1] <= 0) --icon;
  return icon;
}

// Picture 1 without a linked id falls through to the number and gives "1".
std::string Account::GetProfileThumId() {
  return profileThum == kFacebookPicture && !facebookId.empty() ? facebookId : std::to_string(profileThum);
}

void LoginStat::UpdateLoginStat() {
  constexpr char kDateKey[] = "LOGINSTAT_DATE";
  const std::string today = qxUtil::GetDate();
  // Tests for a different date, not a later one, so a clock that is set back starts the counters
  // again too.
  if (Settings::GetString(kDateKey, "") == today) return;
  playCount = winPVP = losePVP = 0;
  Settings::SetString(kDateKey, today);
}

}  // namespace OV::Data
