#pragma once
// A player's public profile: nick, level, portrait, trophies, wins, best ranks and the four slots of the deck, one
// at a time. MyPagePopup is the player's own, with the ways to change the nick and the portrait and to link the
// account; MyPageRankingUser is another player's, opened from a ranking once their card has come.

#include "engine/scene/Fields.h"

class BagMySlot;
class Button;
class Image;
class Text;

class ProfilePage : public Component {
 public:
  int deckId = 1;  // the slot shown, 1 to 4

  void Describe(Fields& fields) override;

  void OnDeckLeft();
  void OnDeckRight();
  virtual void InitItemPanel() = 0;

  static std::string WinRate(int win, int playCount);  // "33.3%": at most one decimal

 protected:
  void OnEnable() override;
  virtual void Redraw() = 0;

  struct Figures {
    std::string nick, facebookId;
    int level, profileThum, trophyLeague1, trophyLeague2, trophyLeague3, trophyWorld1, trophyWorld2, trophyWorld3;
    int win, playCount, leagueBestRank, localBestRank, worldBestRank;
  };
  void Show(const Figures& figures);
  void ShowSlotLabel(int slotCount);

  Handle<Text> txtId, txtLv;
  Handle<Image> profilePic;
  Handle<Text> textLeague1, textLeague2, textLeague3, textWorld1, textWorld2, textWorld3;
  Handle<Text> textWin, textWinRate, textBestRankLeague, textBestRankLocal, textBestRankWorld;
  Handle<BagMySlot> myChar, myClub, myBall;
  Handle<Text> txtDeckId;
};

class MyPagePopup : public ProfilePage {
 public:
  void Describe(Fields& fields) override;

  void OnChangeNick();
  void OnChangeThum();
  void OnAccountConnect();  // to the settings page, where accounts are linked
  void InitItemPanel() override;
  void Redraw() override;

 private:
  Handle<Button> btnChangeNick;
};

class MyPageRankingUser : public ProfilePage {
 public:
  void Describe(Fields& fields) override;

  void InitItemPanel() override;

 protected:
  void Redraw() override;

 private:
  Handle<Image> imgFlag;
};
