#pragma once
// Small services for everybody: the server's clock against the device's, dates, delayed calls, labels, odds and ends.
// Dates are texts "yyyy-MM-dd HH:mm:ss"; see Dates.h for arithmetic on them. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "foundation/Dates.h"
#include "foundation/Singleton.h"

struct Material;

enum class VibrateLevel { None, Light, Medium, Heavy, One_sec };

class qxUtil : public MonoSingleton<qxUtil> {
 public:
  static inline double timeOffset = 0;  // seconds that the device's clock is ahead of the server's
  static inline double serverTMOffset = 0;
  static inline double localTMOffset = 0;  // whole hours from UTC

  // Time.
  static void InitServerTime(std::string_view serverTime);  // a text that is no date changes nothing
  static void InitTMOffset(double sOffset);
  static std::string ConvertServerTimeToLocalTime(std::string_view servertime);  // empty for no date
  static std::string GetDate();                                                  // today, "yyMMdd"
  static double GetElapseTime(std::string_view time);  // seconds; negative for the future, 0 for no date

  // Delayed calls. The static one outlives the scene, until it is killed like any tween: Guard what it captures.
  static Tween DelayCallback(float delay, Action callback);
  void DelayCallback(Action callback, float delay);  // ends with this component

  // Texts.
  static void SetAllTextWithLang(Node* obj);  // a label named "txt.Main_Lang.SEASON_END" shows that row
  static std::string StrikeThrough(std::string_view s);
  static std::string ReadTxt(const std::string& filePath);  // an asset, named without its extension; or empty

  // Takes a random element out of a list that is not empty.
  template <class T>
  static T RandomSlice(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    T element = std::move(list.at(index));
    list.erase(list.begin() + index);
    return element;
  }

  static Color ParseHexColor(std::string_view hex);  // magenta for a text that is no colour
  static float GetAngle(Vec2 v1, Vec2 v2);           // degrees
  static void SetMaterial(Node* obj, std::shared_ptr<Material> material);
  static float AspectRatioDifference(int width, int height);
  static float iOSVersion();  // -1 on any other system

  static void VibrateOn();
  static void VibrateOff();
  static bool IsVibrateOn();
};
