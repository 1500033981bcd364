#pragma once
// The inbox: a tab of gifts that the server keeps for the player, claimed one at a time, and a tab of its notices,
// which the player deletes. Each list is asked for once per opening; later tab changes draw what is already known.

#include <array>

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class GiftList;
class MailList;
class Toggle;

class GiftBox : public Component {
 public:
  static constexpr int kGiftTab = 0, kMailTab = 1;

  void Describe(Fields& fields) override;

  void SetTab(int tabNum);
  void OnTabRelease(int tabNum);
  void ResetList(int tabNum);  // with the rows growing in one after another

 protected:
  void OnEnable() override;

 private:
  void FirstDrawGiftList();
  void FirstDrawMailList();
  void DestroyGiftRows();
  void DestroyMailRows();
  void ShowEmpty();

  std::array<Handle<Toggle>, 2> toggleButtonArr;
  Handle<Node> listView, emptyTxt;
  Template giftRow, mailRow;

  std::vector<Handle<GiftList>> giftList;
  std::vector<Handle<MailList>> mailList;
  bool reqGiftList = false, reqMailList = false;
  int shownTab = kGiftTab;
};
