#pragma once
// The championship's arithmetic, apart from its screens: which ticket a start spends, how the season's clock reads, how
// a band of places is written, and whether the season's announcement is due today.

#include <string>

#include "foundation/Dates.h"

namespace ChampionshipRules {

enum class Ticket { Free, Bought, None };  // None: the ticket shop opens, and nothing is sent

Ticket ChooseTicket(int freeTickets, int tickets);

// The pattern and its two numbers: days and hours, else hours and minutes, else minutes and seconds. A span that has
// run out reads as zero minutes and seconds.
struct SeasonClock {
  const char* table;
  const char* key;
  int first, second;

  std::string Text() const;
};
SeasonClock SeasonClockFor(TimeSpan left);

// "4~10", "11 ~" for a band with no end, and "1" for a single place.
std::string BandText(int rankFrom, int rankTo);

// The announcement's date is kept as "MM/dd/yyyy" whatever the language, so that a change of language can't make it
// unreadable. It is due when the kept day of the month is not today's; a text that is no such date is due too.
inline constexpr char kAnnouncementSetting[] = "championShipPopup";
inline constexpr char kNoAnnouncementYet[] = "01/10/2000";  // what an unreadable setting reads as
std::string AnnouncementDate(DateTime day);
bool AnnouncementDue(const std::string& stored, DateTime today);

// "UI_NEW/character/thum_cha_015_4": a golfer's skin, as a prize shows it.
std::string SkinPicture(int character, int skin);

}  // namespace ChampionshipRules
