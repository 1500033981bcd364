#pragma once
// Four small popups about one product or one place: the right to skip ads, the magic chest, a championship ticket,
// and the lucky-shot game. Each purchase goes through Checkout.

#include "engine/scene/Fields.h"

class Text;

// The player has just become premium, by skipping ads or removing them: no more interstitials, and the lobby's offers
// to remove ads go at once.
void BecomePremium();

// Its owner gets what rewarded ads pay without watching them (an ad must still be ready), and sees no interstitials.
class SkipRewardAdsPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnRelease();

 protected:
  void OnEnable() override;

 private:
  void OnBought(int err, const std::string& data);

  Handle<Text> priceTxt;
};

// Opens the magic chest with a ticket, or sells one opening without.
class MasicChestPopup : public Component {
 public:
  static constexpr int kMagicChest = 6;

  void Describe(Fields& fields) override;
  void OnOpenChest();
  void OnOpenChestByCash();

 protected:
  void OnEnable() override;

 private:
  void OnOpened(int err, const std::string& data);

  Handle<Text> ticketTxt, notEnoughTxt, itemTxt, priceTxt;
  Handle<Node> openBtn, buyBtn;
  bool opening = false;
};

// Sold when a championship game is started with no ticket. The page that opens it hears of the new count.
class ChampionTicketBuyPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void Open(Action ticketsChanged = {});
  void OnBuy();
  void OnNo();

 protected:
  void OnEnable() override;

 private:
  void OnBought(int err, const std::string& data);

  Handle<Text> costBtnLabel;
  Action championshipPage;  // redraws the page's ticket labels
  bool priced = false;
};

// Leads to the lucky-shot game, unless the player asked not to see it again.
class LuckyShopPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnGoRelease();
  void OnStopPopup(bool on);
};
