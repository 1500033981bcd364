#pragma once
// Announces a tour or a stadium that the last match has opened, with the gems for it.

#include "engine/scene/Node.h"

class Image;
class InGameResultPanel;
class Text;

class NewChapterResultPanel : public Component {
 public:
  Handle<InGameResultPanel> inGameResultPanel;

  void Describe(Fields& fields) override;

  void Set(int level, bool isNewTour);
  void Init();
  void OnClick();

 private:
  Routine StartShow();

  Handle<Text> headline, numberLabel, nameLabel;
  Handle<Image> picture, tourImage, whiteBGImage;
  Handle<Node> gemPrizeObj, gemObj, gemIcon;
  Handle<Text> gemPrizeLabel;
  bool isTour = true;
};
