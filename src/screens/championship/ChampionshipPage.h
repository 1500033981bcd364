#pragma once
// The championship's page: the season's clock, the free and bought tickets, the championship deck's four golfers,
// the player's own row and the start. From it the player opens the season's ranking with its rewards, the hall of
// fame, the deck editor and the info box. While it is shown the bag and the deck calls work on the championship deck.
// Everything it shows is read from the data model each time it is shown.

#include "engine/scene/Fields.h"

class Bag;
class BagMySlot;
class Button;
class ChampionshipRankItem;
class Text;

class ChampionshipPage : public Component {
 public:
  void Describe(Fields& fields) override;

  void TicketLabelUpdate();  // also for the ticket shop, after a purchase
  void SetCharUpdate();
  void MyRankUpdate();
  void SetRemainTime();
  const std::string& TimeText() const { return timetext; }  // the pattern the clock uses now

  // Buttons.
  void OnStartGame();
  void OnBack();  // hides the page
  void OnAutoDeck();
  void OnEditDeck();
  void OnEditDeckClose();
  void InfoClick();
  void InfoClose();
  void OnRankReward();  // the ranking and its rewards
  void OnHallOfFame();
  void OnRankRewardBackClick();  // back to the page's main view
  void OnBackButton();           // from a view to the main one, and from the main one out

  void OnBeginGame(int err, const std::string& data);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;

 private:
  void ShowView(Node* view);
  void Announce();
  void OpenTicketShop();

  Handle<Node> mainObject, detailObject, hallOfFameObject;
  Handle<Bag> bagObject;
  std::vector<Handle<BagMySlot>> mySlots;
  Handle<Text> freeTicketLabel, ticketLabel, timeUntilLabel, timeLabel, messageBox;
  Handle<Node> freeIconObject, ticketIconObject, infopopUpController, infopopupBox;
  Handle<ChampionshipRankItem> championshipRankItem;
  Handle<Button> btnStart;

  std::string timetext;
  bool announced = false, starting = false;
};
