#pragma once
// The two popups that refill a meter, for gems or for a watched ad: stamina for tours, and tickets for stadiums.

#include "engine/scene/Fields.h"
#include "net/api/Callback.h"

class Text;

class RefillPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnByGem();
  void OnByAd();

 protected:
  struct Offer {
    int gemPrice, gemAmount;
    int adsUsed, adsAllowed, adAmount;
    void (*buy)(OV::Http::HttpResponseCallback);
    void (*claimAd)(OV::Http::HttpResponseCallback);
    std::string thanks;
  };
  virtual Offer CurrentOffer() const = 0;

 private:
  void OnEnable() override;
  void OnCharged(int err, const std::string& data);

  Handle<Text> txtGem, txtAdCount, txtGemChargeAmount, txtAdChargeAmount;
};

class StaminaPopup : public RefillPopup {
  Offer CurrentOffer() const override;
};

class TicketPopup : public RefillPopup {
  Offer CurrentOffer() const override;
};
