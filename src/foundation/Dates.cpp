/*
 * Reads, writes and measures wall-clock times that carry no zone. Parse takes a text apart from
 * left to right with a Reader and accepts it only if nothing is left over. Now adds the device's
 * offset to the clock's time, so that Until subtracts like from like.
 */
#include "foundation/Dates.h"

#include <ctime>

#include "engine/core/Clock.h"

using namespace std::chrono;

namespace {

// Takes a date text apart from the left.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest(text) {}

  // Takes one character if it is among those given, and otherwise moves nothing, so it also serves
  // as the test for an optional part.
  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool Number(int maxDigits, int& number) {
    int digits = 0;
    for (number = 0; digits < maxDigits && AtDigit(); ++digits) number = number * 10 + TakeDigit();
    return digits > 0;
  }
  microseconds Fraction() {
    microseconds sum{0};
    // The place shrinks by whole division, from 100 ms down to 1 µs and then to 0, so digits after
    // the sixth are read but add nothing. ".25" gives 200000 + 50000 µs.
    for (microseconds place = 100ms; AtDigit(); place /= 10) sum += place * TakeDigit();
    return sum;
  }
  bool AtEnd() const { return rest.empty(); }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
};

std::optional<microseconds> ReadTimeOfDay(Reader& reader) {
  int hour = 0, minute = 0, second = 0;
  if (!reader.Number(2, hour) || !reader.Skip(":") || !reader.Number(2, minute)) return std::nullopt;
  // Seconds may be left out, but a second colon demands them: "12:30" passes and "12:30:" does
  // not.
  if (reader.Skip(":") && !reader.Number(2, second)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const microseconds fraction = reader.Skip(".") ? reader.Fraction() : 0us;
  reader.Skip("Z");
  return hours(hour) + minutes(minute) + seconds(second) + fraction;
}

}  // namespace

namespace Dates {

DateTime Now() { return DateTime(floor<microseconds>(Clock::Now().time_since_epoch()) + UtcOffset()); }

seconds UtcOffset() {
  const std::time_t now = system_clock::to_time_t(Clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

std::optional<DateTime> Parse(std::string_view text) {
  Reader reader(text);
  int y = 0, m = 0, d = 0;
  if (!(reader.Number(4, y) && reader.Skip("-/") && reader.Number(2, m) && reader.Skip("-/") && reader.Number(2, d))) {
    return std::nullopt;
  }
  const year_month_day date = year(y) / m / d;
  // A date alone means midnight, while a space or 'T' after it must be followed by a time.
  const std::optional<microseconds> timeOfDay = reader.Skip(" T") ? ReadTimeOfDay(reader) : 0us;
  // ok() refuses days that the month lacks, such as 2024-02-30.
  if (y < 1 || !date.ok() || !timeOfDay || !reader.AtEnd()) return std::nullopt;
  return local_days(date) + *timeOfDay;
}

std::string ToText(DateTime time, const char* strftimePattern) {
  // Rounds down rather than towards zero, so half a second before the start of 1970 still reads
  // 23:59:59.
  const std::time_t wholeSeconds = floor<seconds>(time.time_since_epoch()).count();
  std::tm parts{};
  // The time is already local, and localtime_r would add the offset a second time.
  gmtime_r(&wholeSeconds, &parts);
  std::array<char, 128> text;
  // strftime returns 0 when the result does not fit the buffer, which gives an empty text.
  return {text.data(), std::strftime(text.data(), text.size(), strftimePattern, &parts)};
}

TimeSpan Until(std::string_view text) {
  const std::optional<DateTime> time = Parse(text);
  return time ? TimeSpan(*time - Now()) : TimeSpan(0);
}

SpanParts Split(TimeSpan span) {
  const auto total = static_cast<long long>(span.count());
  // The fraction is dropped first: 90061.9 seconds become 1 day, 1 hour, 1 minute and 1 second.
  return {static_cast<int>(total / 86400), static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
          static_cast<int>(total % 60)};
}

}  // namespace Dates
