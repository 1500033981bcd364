/*
 * Turns the time left until a date into a label, drawn afresh each frame. CountTo stores the date
 * and the closing action and draws at once; OnFrame redraws and fires the action when the date has
 * passed.
 */
#include "shell/parts/Countdown.h"

#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

REGISTER_COMPONENT(Countdown);

namespace {

TimeSpan Remaining(const std::string& date) { return std::max(Dates::Until(date), TimeSpan::zero()); }

}  // namespace

std::string Countdown::TextFor(const std::string& date) {
  return Dates::Parse(date) ? qxJsonTable::getLocalTimeFormat(Remaining(date)) : "";
}

// Shows the two largest units that matter: 1 day, 3 hours and 20 minutes gives days and hours, and
// 45 minutes gives minutes and seconds.
std::string Countdown::SeasonTextFor(const std::string& date) {
  if (!Dates::Parse(date)) return "";
  const SpanParts left = Dates::Split(Remaining(date));
  if (left.days != 0) return Localized("BattlePass_Lang", "CHAMP_DAY_TIME", left.days, left.hours);
  if (left.hours != 0) return Localized("Main_Lang", "TIMER_H_M", left.hours, left.minutes);
  return Localized("Main_Lang", "TIMER_M_S", left.minutes, left.seconds);
}

void Countdown::Describe(Fields& fields) { fields.FIELD(season).FIELD(prefix); }

void Countdown::CountTo(std::string date, Action onEnd) {
  end = std::move(date);
  ended = std::move(onEnd);
  Show();
}

void Countdown::OnFrame() {
  Show();
  // The action is taken out before it runs, so it can't fire twice and may itself call CountTo
  // with a new one.
  if (ended && Dates::Until(end) < TimeSpan::zero()) std::exchange(ended, nullptr)();
}

void Countdown::Show() {
  const std::string time = season ? SeasonTextFor(end) : TextFor(end);
  node->At<Text>(".")->SetText(time.empty() ? time : prefix + time);
}
