#pragma once
// The way into a lucky-shot game: the prizes of the free or the premium game, and what it costs. A free game takes the
// day's free ticket, a premium one a paid ticket, or else a purchase from the store that the server confirms. The
// server's answer gives the balls, and the match director plays them. The back control leaves the match.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class LuckyShotRewardIcon;
class Text;

class LuckyShotPopup : public Component {
 public:
  static constexpr char kProductId[] = "golf_luckyshot";

  void Describe(Fields& fields) override;

  // Called by the display at the start of the match and whenever a game's balls are used up.
  void Open();
  void LuckyShotUIOnOff(bool ison);

  // The controls.
  void FreePlay();
  void PremiumPlay();
  void BackButton();

  // The answers.
  void OnBeginGame(int err, const std::string& data);
  void BuyTicket(int err, const std::string& data);

 private:
  void Fill(const std::vector<Handle<LuckyShotRewardIcon>>& icons, bool isFreeGame);
  void Refused();  // nothing started: the controls work again
  Routine BuySuccess();

  Handle<Node> entryObj, popupObj;  // the popup with its dim, and its body
  Handle<Node> freePopupObj, premiumObj, premiumCostObj, ticketObj;
  Handle<Text> premiumLabel;
  Handle<Node> luckyshotUIObj;
  std::vector<Handle<LuckyShotRewardIcon>> freeluckyShotRewardIcons, premiumluckyShotRewardIcons;

  bool isFree = false;   // the game being started is the free one
  bool waiting = false;  // for the server or the store: a second tap would ask twice
};
