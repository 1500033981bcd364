/*
 * Small pure functions that turn ticket counts, time spans, rank bands and dates into choices and
 * display texts. They keep no state, so a result depends on its arguments and, for localized text,
 * on the language. The announcement functions work as a pair: one writes today's date as text, the
 * other reads it back and compares days of the month.
 */
#include "screens/championship/ChampionshipRules.h"

#include "engine/core/Format.h"
#include "foundation/qxJsonTable.h"

namespace ChampionshipRules {
namespace {

constexpr int kDateParts = 3;

// "MM/dd/yyyy" into its day of the month, or 0.
int DayOfMonth(const std::string& text) {
  // The digit limit keeps each part at 9999 or less, so a long run of digits can't overflow.
  // "01/10/2000" gives 1, 10 and 2000, hence 10. The result 0 equals no real day, which makes an
  // unreadable text due.
  int parts[kDateParts] = {};
  int part = 0, digits = 0;
  for (const char c : text) {
    if (c == '/' && digits > 0 && part < kDateParts - 1) {
      ++part;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 4) {
      parts[part] = parts[part] * 10 + (c - '0');
      ++digits;
    } else {
      return 0;
    }
  }
  const bool whole = part == kDateParts - 1 && digits == 4;
  const bool valid = parts[0] >= 1 && parts[0] <= 12 && parts[1] >= 1 && parts[1] <= 31;
  return whole && valid ? parts[1] : 0;
}

int DayOfMonth(DateTime day) {
  const auto date = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(day));
  return static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace

Ticket ChooseTicket(int freeTickets, int tickets) {
  if (freeTickets > 0) return Ticket::Free;
  return tickets > 0 ? Ticket::Bought : Ticket::None;
}

std::string SeasonClock::Text() const { return Localized(table, key, first, second); }

SeasonClock SeasonClockFor(TimeSpan left) {
  // 49 h 30 min splits into 2 days and 1 hour, and the minutes are dropped.
  const SpanParts parts = Dates::Split(std::max(left, TimeSpan::zero()));
  if (parts.days != 0) return {"BattlePass_Lang", "CHAMP_DAY_TIME", parts.days, parts.hours};
  if (parts.hours != 0) return {"Main_Lang", "TIMER_H_M", parts.hours, parts.minutes};
  return {"Main_Lang", "TIMER_M_S", parts.minutes, parts.seconds};
}

std::string BandText(int rankFrom, int rankTo) {
  // This test comes first, so a band of 0 to 0 reads "0", not "0 ~".
  if (rankFrom == rankTo) return std::to_string(rankTo);
  if (rankTo == 0) return Format("{0} ~", rankFrom);
  return Format("{0}~{1}", rankFrom, rankTo);
}

std::string AnnouncementDate(DateTime day) { return Dates::ToText(day, "%m/%d/%Y"); }

bool AnnouncementDue(const std::string& stored, DateTime today) { return DayOfMonth(stored) != DayOfMonth(today); }

std::string SkinPicture(int character, int skin) {
  return Format("UI_NEW/character/thum_cha_{0:D3}_{1}", character, skin);
}

}  // namespace ChampionshipRules
