/*
 * Supplies the ordered table of calls that load the game's data at boot. Nothing is sent from
 * here: whoever takes the table starts an entry, passes it a callback, and moves on to the next
 * when that callback is called.
 */
#include "net/api/Preload.h"

#include "net/api/Account.h"
#include "net/api/AdReward.h"
#include "net/api/BattlePass.h"
#include "net/api/Box.h"
#include "net/api/Championship.h"
#include "net/api/Chapter.h"
#include "net/api/DailyMission.h"
#include "net/api/GiftBox.h"
#include "net/api/Items.h"
#include "net/api/Luckyshot.h"
#include "net/api/MailBox.h"
#include "net/api/Ranking.h"
#include "net/api/Shop.h"
#include "net/api/Tour.h"

namespace OV::Http {

std::span<const RequestStarter> PreloadCalls() {
  // Each entry must be a function that takes only a callback, so a call with arguments of its own
  // cannot be listed directly. Login has to stay first and Account::GetInfo second, as later calls
  // build on them.
  static constexpr RequestStarter kCalls[] = {Account::Login,
                                              Account::GetInfo,
                                              Character::getList,
                                              GolfClub::getList,
                                              GolfBall::getList,
                                              Shop::GetShopInfo,
                                              Box::GetBoxInfo,
                                              DailyMission::GetDailyMission,
                                              AdReward::GetInfo,
                                              Ranking::GetLeague1stRewardInfo,
                                              Ranking::GetMyLastResultInfo,
                                              GiftBox::GetGiftList,
                                              MailBox::GetMailBox,
                                              Tour::GetList,
                                              Chapter::GetChapters,
                                              BattlePass::GetInfo,
                                              Championship::GetInfo,
                                              Championship::GetMyLastResultInfo,
                                              Luckyshot::GetInfo};
  // The span only points at the array, which is static and so outlives this call.
  return kCalls;
}

}  // namespace OV::Http
