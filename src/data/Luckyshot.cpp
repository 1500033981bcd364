/*
 * Sorts the prize rows into a list for each of the two games, and reads the ticket counts from
 * Account, which holds them.
 */
#include "data/Luckyshot.h"

#include "data/Account.h"
#include "data/Reply.h"

namespace OV::Data {

void LuckyshotReward::SetData(const Reply& row) {
  Prize::SetData(row);
  game_type = row.Int("GAME_TYPE");
}

void Luckyshot::SetData(const Reply& json) {
  freeRewardList.clear();
  premiumRewardList.clear();
  for (const Reply& row : json.Children()) {
    LuckyshotReward prize;
    prize.SetData(row);
    // The game type decides the list; a row with a type other than these two lands in neither.
    if (prize.game_type == LuckyshotReward::kFreeGame) freeRewardList.push_back(prize);
    if (prize.game_type == LuckyshotReward::kPremiumGame) premiumRewardList.push_back(prize);
  }
}

int Luckyshot::freeTicket() { return Account::luckyshotFreeTicket; }
int Luckyshot::ticket() { return Account::luckyshotTicket; }

}  // namespace OV::Data
