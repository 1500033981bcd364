#pragma once
// The board of pictures that the two golfers can send each other, with a cool-down after each of the player's.

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Button;
class Image;
class Text;

struct EmoticonSprites {
  std::vector<Sprite> sprites;

  void Describe(Fields& fields);
};

// Sets and pictures count from 0, as they do between the two players.
struct EmoticonData {
  std::vector<EmoticonSprites> emoticons;

  void Describe(Fields& fields);
  Sprite Picture(int set, int index) const;  // empty when there is none
};

class EmoticonController : public Component {
 public:
  static inline Handle<EmoticonController> Instance;

  Handle<Node> chatBTNObject;
  int emoUseCount = 0;  // read by the computer rival

  void Describe(Fields& fields) override;

  void OnclickChatBTN();
  void OnClickCloseBTN();
  void OnClickTap(int set);
  void SetEmoticon(int set);
  void OnClickEmoticon(int index);
  void EmoticonEnable(bool on);
  void ShowRivalEmoticon(int set, int index);  // one that we don't have is dropped

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  void ShowCoolDown(bool on);

 private:
  EmoticonData emoticonData;
  Handle<Node> chatBoardObject;
  std::vector<Handle<Button>> emoticonBTNs;
  std::vector<Handle<Node>> emoTapList;
  Handle<Image> playerEmoticonImage, rivalEmoticonImage;
  Handle<Text> timeLabel;
  Handle<Node> coolDownCover;  // veils the board behind the number
  bool isPlayer = false;       // the cool-down is running
  float durationTimer = 0;     // and has so many seconds left
  int selectTap = 0;
};
