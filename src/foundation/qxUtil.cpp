/*
 * Keeps the offset between the device's clock and the server's, and gathers small helpers for
 * text, colour, layout and vibration. InitServerTime and InitTMOffset fill static fields.
 * ConvertServerTimeToLocalTime adds timeOffset to the dates it is given, so until InitServerTime
 * has read a valid date they come back unshifted. The vibration switches share one stored setting.
 */
#include "foundation/qxUtil.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "services/Device.h"
#include "services/Settings.h"

REGISTER_COMPONENT(qxUtil);

using namespace std::chrono;

namespace {

constexpr const char* kVibrateSetting = "qxUtil.Vibrate";
constexpr std::string_view kStroke = "\u0336";
constexpr Color kMagenta{1, 0, 1, 1};

// The server's way of saying "never", and what stands for it here so that an offset can be added.
constexpr local_days kFirstDay{year(1) / 1 / 1};
constexpr local_days kLongAgo{year(2000) / 1 / 1};
constexpr DateTime kLastSecond = local_days(year(10000) / 1 / 1) - 1s;

bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void qxUtil::InitServerTime(std::string_view serverTime) {
  if (const std::optional<DateTime> time = Dates::Parse(serverTime)) {
    timeOffset = TimeSpan(Dates::Now() - *time).count();
  } else {
    Log::Warning("The server's time is no date: \"{:.40}\"", serverTime);
  }
}

void qxUtil::InitTMOffset(double sOffset) {
  serverTMOffset = sOffset;
  // duration_cast drops the part hour: UTC+5:30 gives 5, UTC-3:30 gives -3.
  localTMOffset = static_cast<double>(duration_cast<hours>(Dates::UtcOffset()).count());
}

std::string qxUtil::ConvertServerTimeToLocalTime(std::string_view servertime) {
  if (servertime.empty() || servertime == "null") return {};
  std::optional<DateTime> time = Dates::Parse(servertime);
  if (!time) {
    Log::Warning("The server sent a date that is none: \"{:.40}\"", servertime);
    return {};
  }
  if (*time == kFirstDay) time = kLongAgo;
  // With the device 10 s ahead, 09:00:00 becomes 09:00:10. The cap keeps the year at four digits
  // when a positive offset would carry the end of 9999 into 10000.
  return Dates::ToText(std::min(*time + round<microseconds>(TimeSpan(timeOffset)), kLastSecond));
}

std::string qxUtil::GetDate() { return Dates::ToText(Dates::Now(), "%y%m%d"); }

double qxUtil::GetElapseTime(std::string_view time) { return -Dates::Until(time).count(); }

Tween qxUtil::DelayCallback(float delay, Action callback) {
  // An empty callback schedules nothing and yields an empty Tween.
  return callback ? Tween::Sequence(nullptr).Wait(delay).Call(std::move(callback)) : Tween();
}

void qxUtil::DelayCallback(Action callback, float delay) {
  if (callback) After(delay, std::move(callback));
}

void qxUtil::SetAllTextWithLang(Node* obj) {
  for (Text* label : obj->GetAllInChildren<Text>(true)) {
    std::istringstream name(label->node->name);
    std::string prefix, table, key;
    // A name with fewer than three parts leaves `key` empty, and the label keeps its text.
    for (std::string* part : {&prefix, &table, &key}) std::getline(name, *part, '.');
    if (!table.empty() && !key.empty()) label->SetText(qxJsonTable::getLocalData(table, key));
  }
}

std::string qxUtil::StrikeThrough(std::string_view s) {
  std::string struck;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Strokes go in only at character borders, since one between the bytes of a UTF-8 character
    // would break it. "ab" becomes stroke, a, stroke, stroke, b, stroke.
    if (!ContinuesCharacter(s[i])) struck += kStroke;
    struck += s[i];
    if (i + 1 == s.size() || !ContinuesCharacter(s[i + 1])) struck += kStroke;
  }
  return struck;
}

std::string qxUtil::ReadTxt(const std::string& filePath) {
  // The order matters when both files exist: the .json one wins.
  for (const char* extension : {".json", ".txt"}) {
    if (std::optional<std::string> text = Assets::ReadText(filePath + extension)) return *text;
  }
  return {};
}

Color qxUtil::ParseHexColor(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  std::string digits;
  // Up to four digits count twice, so "#f80" becomes "ff8800" and, with the opaque alpha added,
  // 0xff8800ff. "f808" brings its own alpha, 0x88.
  for (const char digit : hex) digits.append(hex.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  // Eight hex digits just fill 32 bits. A `ptr` short of `end` means that one of them was no hex
  // digit.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return kMagenta;
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

float qxUtil::GetAngle(Vec2 v1, Vec2 v2) { return glm::degrees(std::atan2(v2.y - v1.y, v2.x - v1.x)); }

void qxUtil::SetMaterial(Node* obj, MaterialRef material) { obj->At<Mesh>(".")->SetMaterial(std::move(material)); }

float qxUtil::AspectRatioDifference(int width, int height) {
  const Vec2 screen = Window::ViewSize();
  // Positive when the given size is taller in proportion than the view: 1080 x 1920 on a 1080 x
  // 2160 view gives 1.78 - 2 = -0.22.
  return static_cast<float>(height) / static_cast<float>(width) - screen.y / screen.x;
}

float qxUtil::iOSVersion() {
  int major = -1, minor = 0;
  // A text that does not match leaves the defaults, hence -1; "iOS 16.4" gives 16 + 0.4.
  std::sscanf(Device::OperatingSystem().c_str(), "iOS %d.%d", &major, &minor);
  return major + 0.1f * minor;
}

void qxUtil::VibrateOn() { Settings::SetInt(kVibrateSetting, 1); }
void qxUtil::VibrateOff() { Settings::SetInt(kVibrateSetting, 0); }
// Counts as on until a choice has been stored.
bool qxUtil::IsVibrateOn() { return Settings::GetInt(kVibrateSetting, 1) == 1; }
