#pragma once
// The shop: page 0 of the bottom bar, one scroll of sections. The starter pack and the premium deal while they are on
// offer, the three daily specials, the free and the ad chest, the magic chest, and the chests, gems and gold for sale.
// Prices and what is on offer come from the boot's catalogue; every purchase asks the server, and the page redraws
// from what the reply wrote.

#include <array>

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class Button;
class Image;
class Pips;
class ScrollView;
class Text;

class Shop : public Component {
 public:
  enum Section { kNoSection, kGemSection, kGoldSection };
  int plusReleaseKind = kNoSection;  // where the page scrolls to when it is shown
  bool plusReleaseB = false;         // while set, each frame scrolls a step towards it

  void Describe(Fields& fields) override;

  void SetFx(bool b);
  void DrawMagicChest();
  void DeleteStarterPack();
  void SetDailySpecial();
  void SetDisableDailySpecial();
  void SetDailyEndTime();
  void ScrollTo(int section);  // from the top bar's plus buttons
  void DrawRemoveAds();        // offered until the player is premium

  void OnStarterPackRelease();
  void OnPremiumDealRelease();
  void OnFreeChestRelease();
  void OnRareChestRelease();
  void OnClickMagicChest();
  void OnDailyRelease(int num);
  void OnRefreshDailySpecialRelease();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct DailyCard {
    Handle<Text> name, price, level, gauge;
    Handle<Image> thumb, frame, gaugeFill;
    Handle<Pips> stars;
    Handle<Node> gaugeObj, cover;
    Handle<Button> button;
  };
  enum class ChestLook { Open, Waiting };

  void Build();
  void DrawStarterPack();
  void DrawPremiumDeal();
  void DrawDailyCard(int slot);
  void SetChestLook(Node* chest, Text* label, ChestLook look, bool dimsItself, const std::string& tweenId);
  void UpdateChest(bool& available, const std::string& remainTime, Node* chest, Text* label, bool dimsItself,
                   const std::string& tweenId);
  void OnChestReply(int err, const std::string& data);
  void OnStarterPackBought(int err, const std::string& data);
  void OnPremiumDealBought(int err, const std::string& data);
  void OnDailyRefreshed(int err, const std::string& data);
  void ScrollStep();
  Routine ScrollForAWhile();
  DailyCard CardAt(int slot) const;

  Handle<ScrollView> scrollView;
  Handle<Node> starterPack, premiumDeal, freeChest, rareChest, fx, removeAds;
  Handle<Text> beforePriceTxt, curPriceTxt, gemTxt, coinTxt, boxTxt;
  Handle<Text> premiumDealPriceTxt, premiumDealDescRewardTxt;
  Handle<Text> freeChestTxt, rareChestTxt, magicChestTicketTxt, dailyEndTimeTxt;
  Handle<Button> refreshBtn;
  std::vector<Handle<Node>> dailySlots;  // three
  Template chestRow, gemRow, coinRow;
  Handle<Node> chestPanel, gemPanel, coinPanel, gemSection, coinSection;

  bool built = false;
  bool buying = false;  // a chest claim is on its way
};
