#pragma once
// Offers the battle pass for money, with the season's time left. The home page's chain offers it too, unless the
// player ticked "don't show again".

#include "engine/scene/Fields.h"

class Text;
class Toggle;

class BattlePassBuyPopup : public Component {
 public:
  static constexpr char kProductId[] = "golf_battlepass";
  static constexpr char kDontShow[] = "DONT_SHOW_BATTLEPASSBUY";

  void Describe(Fields& fields) override;

  void OnStopPopup(bool ticked);
  void SetToggleActive(bool b);
  void HideToggle() { SetToggleActive(false); }  // for a popup opened from the page, not from the chain
  void onBuyRelease();
  void onBuyReleaseRes(int err, const std::string& data);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Handle<Text> remainTxt, priceTxt;
  Handle<Node> fx, stopToggle;
};
