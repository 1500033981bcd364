#include "shop/entry/RewardedAd.h"

#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "shell/hub/MainUIManager.h"
#include "shop/OrvantaAdManager.h"

void WatchAdFor(Action onReward) {
  const Handle<OrvantaAdManager> ads = OrvantaAdManager::Instance;
  if (!ads || !ads->IsRewardedAdReady()) {
    return MainUIManager::Instance()->OpenPopupMessage(Localized("Error_Lang", "NO_RESPOND_AD_1"));
  }
  GameSoundController::StopBGM();
  const bool shown = ads->ShowRewardedAd([onReward] {
    GameSoundController::PlayBGM();
    onReward();
  });
  // The music is back already: the bridge starts it again after an ad that paid nothing.
  if (!shown) MainUIManager::Instance()->OpenPopupMessage(Localized("Error_Lang", "NO_RESPOND_AD_1"));
}
