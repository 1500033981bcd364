#include "shop/OrvantaAdManager.h"

#include "services/Settings.h"

REGISTER_COMPONENT(OrvantaAdManager);

bool OrvantaAdManager::IsPremium() const { return Settings::GetInt(PremiumId) == 1; }

bool OrvantaAdManager::IsRewardedAdReady() const { return false; }

bool OrvantaAdManager::ShowRewardedAd(Action) { return false; }

bool OrvantaAdManager::ShowInterstitial(Action) { return false; }
