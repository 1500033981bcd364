#pragma once
// The search for a rival in one stadium. It opens a session with the arena, shows both sides once a battle starts,
// counts down and goes to the match loader. Leaving it before a rival is found ends the session.

#include "data/Chapter.h"
#include "engine/scene/Fields.h"

class Button;
class ChapterList;
class Image;
class Text;

// One player's half of the screen.
class Contender : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowProfile(const std::string& nick, int accountLevel, const std::string& countryCode);
  void ShowGolfer(int golferId, int skinId, int clubId, int ballId);

  Handle<Image> picture;

 private:
  Handle<Text> nameLabel, level;
  Handle<Image> country;
  Handle<Node> character, golfBall;
};

class ChapterSearch : public Component {
 public:
  static inline bool bMatchingSuccess = false;  // since the screen was last shown

  void Describe(Fields& fields) override;
  void Init(ChapterList* chapter);  // right after showing the screen

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnConnectPVPServer(int errorCode);
  void OnOtherConnected();
  void PayEntry();
  Routine CountGoldDown();  // a slower PayEntry for gold, which the screen does not use
  Routine CountDown();

  OV::Data::ChapterInfo chapterInfo;
  Handle<Image> tourImg, tourBarImg;
  Handle<Text> tourName, cityName, prize, countText;
  Handle<Contender> me, other;
  Handle<Node> loading, searching, found;
  Handle<Button> btnBack;
};
