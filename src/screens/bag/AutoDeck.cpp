/*
 * Ranks the player's owned golfers, clubs and balls, queues the best of each for slots 1 up to the
 * deck size, and sends the queue to the server. Fill builds the queue, then SendNext takes one
 * pick and calls itself from the reply until none is left. The pending callback shares ownership
 * of the Filling, which keeps the queue and the two actions alive between replies.
 */
#include "screens/bag/AutoDeck.h"

#include <deque>

#include "data/Deck.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Items.h"
#include "screens/bag/ItemKind.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace OV::Data;

struct Pick {
  ItemKind kind;
  int itemId;
  int slot;
};

struct Filling {
  std::deque<Pick> picks;
  Action done, ballSent;
};

template <class Record, class Merit>
void PickBest(ItemKind kind, std::vector<Record> items, Merit merit, std::deque<Pick>& picks) {
  // The list was taken by value, so erasing and sorting here leave the player's collection as it
  // is.
  std::erase_if(items, [](const Record& item) { return item.owned != 1; });
  std::ranges::stable_sort(items, std::greater(), merit);
  // With a deck size of 3 and two owned clubs, slots 1 and 2 are sent and slot 3 gets no request.
  for (int i = 0; i < Deck::GetDeckSize() && i < std::ssize(items); ++i)
    picks.push_back({kind, items[i].itemId, i + 1});
}

void SendNext(const std::shared_ptr<Filling>& filling) {
  if (filling->picks.empty()) {
    if (filling->done) filling->done();
    return MainUIManager::Instance()->HideLoading();
  }
  const Pick pick = filling->picks.front();
  filling->picks.pop_front();
  OV::Http::Deck::setDeckItem(static_cast<int>(Deck::currentDeckType), static_cast<int>(RewardTypeOf(pick.kind)),
                              pick.itemId, pick.slot, [filling](int, const std::string&) { SendNext(filling); });
  // Runs once per ball, as soon as its request has been issued and without regard to the reply's
  // result.
  if (pick.kind == ItemKind::Ball && filling->ballSent) filling->ballSent();
}

}  // namespace

void AutoDeck::Ask(Action yes) {
  MainUIManager::Instance()->OpenPopupMessageYesNo(Localized("Bag_Lang", "AUTO_SETTING_2"), std::move(yes));
}

void AutoDeck::Fill(Action done, Action ballSent) {
  MainUIManager::Instance()->ShowLoading();
  const auto filling = std::make_shared<Filling>(Filling{{}, std::move(done), std::move(ballSent)});
  PickBest(ItemKind::Character, CharacterList::list, &Character::Power, filling->picks);
  PickBest(ItemKind::Club, GolfClubList::list, &GolfClub::accuracy, filling->picks);
  PickBest(ItemKind::Ball, GolfBallList::list, &GolfBall::increase_accu, filling->picks);
  SendNext(filling);
}
