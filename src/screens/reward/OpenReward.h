#pragma once
// The reveal: shows what the server has just granted, from OV::Data::Reward. The chest drops, a tap opens it, and each
// further tap turns one card. At the end it empties the list, and may offer one more chest for an ad. In ticket mode
// it shows a single ticket instead. The hub's OpenRewardOpen starts it.

#include "data/Reward.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

class Button;
class Image;
class RewardCards;
class RewardChest;
class Text;

class OpenReward : public Component {
 public:
  static inline bool canUseOneMore = false;  // the chest came out of a home slot

  void Describe(Fields& fields) override;

  void SetTicket(OV::Data::RewardType type);  // before it is shown; None for the list
  void OnRelease();
  void OnOneMoreShowAd();
  void OnOneMoreItsOK() { Close(); }
  void PlayAnimation();  // the next card without its turn

 protected:
  void OnEnable() override { SetInfo(); }

 private:
  void SetInfo();
  void ShowChestDrop(bool named = true);
  void ShowChestOpen();
  void ShowReward();
  void ShowCardBack(const OV::Data::RewardInfo& reward);
  void ShowRefund(Node* duplicate, const OV::Data::RewardInfo& reward);
  void ShowCounter(int number, std::size_t count);
  void ShowOneMore();
  void OnResOneMoreShowAd(int err, const std::string& data);
  void AllowTap(bool allow);
  void ShowTapHint(const char* key);  // none hides it
  void Clear();
  void Close();
  Tween Timeline();

  Handle<RewardChest> chest;
  Handle<RewardCards> cards;
  Handle<Node> imgCardBack, barRefund, counterBar, labelBar_item, tapHint, groupOneMore, tutorialOneMore;
  Handle<Node> fxChestOpen, fxCardOpen1, fxCardIdle1, fxCardOpen2, fxCardIdle2;
  Handle<Node> duplicatePlace, refundPlace;
  Handle<Image> imgFlash;
  Handle<Text> textItemNum, numTxt, txtOneMoreCount;
  Handle<Button> btn;

  int itemNum = 0;  // the next card
  bool bChestOpen = false;
  OV::Data::RewardType ticketNum = OV::Data::RewardType::None;
  bool skipChestDrop = false;
  bool isTutorial = false;         // the offer on screen is the tutorial's
  bool offeredInTutorial = false;  // the tutorial's offer has been made; the next close leads on to the first course
};
