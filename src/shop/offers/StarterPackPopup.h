#pragma once
// The starter pack and the premium deal as popups of the home page's chain: twins of the shop's panels, with a
// don't-show-again box. Their openers decide whether they are still on offer.

#include "engine/scene/Fields.h"

class Text;
class Toggle;

class StarterPackPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnBuy() { OnStarterPackRelease(); }
  void OnStarterPackRelease();
  void OnStopPopup(bool on);

 protected:
  void OnEnable() override;

 private:
  void OnBought(int err, const std::string& data);

  Handle<Text> beforePriceTxt, curPriceTxt, gemTxt, coinTxt, boxTxt;
  Handle<Node> starterPack;  // where the gems and the gold fly from
};

class PremiumDealPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnBuyRelease();
  void OnStopPopup(bool on);

 protected:
  void OnEnable() override;

 private:
  void OnBought(int err, const std::string& data);

  Handle<Text> priceTxt, chestTxt;
};

// A don't-show-again box: 1 under its key while ticked, and no key at all once cleared.
void StoreDontShow(const char* key, bool on);
