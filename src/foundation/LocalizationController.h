#pragma once
// The older fixed interface strings (assets/LanguageData/). They follow the device's language, not the player's choice.

#include <string>

#include "engine/ui/Text.h"
#include "services/Device.h"

struct LocalizateData {
  std::string titleName, TapToContinue, TapToStart, Clear, Fail;
  std::string CancelString, BuyString, Go, Bonus, EnoughtCoin;
  std::string Start, Next, BonusLevel, Free, Confirm;
  std::string Complete, Close, NoAdDiscription, NoAdBTNString, LoadingString;
  std::string SuperBall, ChargeBall, Magnet, Power, Hole;
  std::string Tour, TourList, Champion, Pro, Amateur;
  std::string Beginner, HoleInOne, DailyGift, Get, NoThanks;
  std::string SpecialGift, SpecialOffer, AdsCancel, GoshopString, GetskinString;

  void Describe(Fields& fields);
};

class LocalizationController : public Component {
 public:
  static inline Handle<LocalizationController> Instance;

  SystemLanguage sysLanguage = SystemLanguage::English;
  Handle<Node> TapToContinueLabel, TapToStartLabel, ClearLabel;  // each with the labels below it
  Handle<Text> coinEnoughLabel;

  void Describe(Fields& fields) override;

  // Those of the last controller, which outlive its scene. With none so far, they are loaded now.
  static const LocalizateData& localData();
  void SetLanguage(const LocalizateData& data);

 protected:
  void OnCreate() override;
};
