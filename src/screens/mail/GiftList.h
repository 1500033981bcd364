#pragma once
// One gift in the inbox: its picture, its title as the server wrote it, how many, how long it has waited, and the
// claim. Gems and gold fly to the top bar; anything else is shown by the reveal.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

class Button;
class Image;
class Text;

class GiftList : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int id);
  void TestSetInfo(OV::Data::RewardType type, int num, int param, const std::string& title, const std::string& time);
  void OnGetRelease();

  static Sprite GetMySprite(OV::Data::RewardType type, int param, int param2);
  static std::string AgeText(const std::string& sentAt);  // empty in the month after the one it came in

  int Id() const { return myId; }

 private:
  void Draw(const std::string& title, const std::string& time);
  void DeleteGift();

  Handle<Image> img;
  Handle<Text> messageTxt, countTxt, timeTxt;
  Handle<Button> getButton;

  int myId = 0, myCount = 0, myParam = 0;
  OV::Data::RewardType myType = OV::Data::RewardType::None;
};
