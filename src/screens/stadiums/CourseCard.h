#pragma once
// What the cards of stadiums and of tours share: a titled postcard over either the way in or a lock.

#include "engine/scene/Fields.h"

class Image;
class Text;

class CourseCard : public Component {
 public:
  Handle<Image> tourImg, tourBarImg;
  Handle<Text> tourName, cityName;

  void Describe(Fields& fields) override;

 protected:
  void ShowOpen(int power, int accuracy);
  void ShowLocked(const std::string& condition);
  void ShowPostcard(int picture, const std::string& title, const std::string& place);
  void ShowTitleStrip(int picture);

 private:
  Handle<Node> panelInfo, panelLock;
  Handle<Text> powerTxt, accuracyTxt, lockTxt;
};
