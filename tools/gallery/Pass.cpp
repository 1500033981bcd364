// The battle pass, and the rewards that are free or paid for with an ad.
#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/BattlePass.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "localserver/game/Calendar.h"
#include "shell/hub/MainUIManager.h"
#include "shop/free/FreeRewardPopup.h"
#include "shop/pass/BattlePassPage.h"

using namespace std::chrono_literals;

GALLERY_SET(pass) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) {
    // The season is worked out from the server's present time, so the record belongs to the
    // running season whenever the set runs. Free rewards 1 to 3 count as taken, while the pass
    // stands at step 5.
    player["pass"] = {{"season", LocalServer::kPassSeasons.At(Lobby::ServerTimeIn(0s))},
                      {"step", 5},
                      {"points", 14},
                      {"freeTaken", {1, 2, 3}}};
  });
  Gallery::TapAndShoot(game, "HomePage/BattlePass", "pass_page", 1.5f);
  Gallery::TapAndShoot(game, "BattlePassPage/Step2/BattlePassItem", "pass_buy");
  game.Tap("BattlePassBuyPopup/Close");
  // The popup needs a moment to close before a control on the page under it is tapped.
  game.Wait(0.5f);
  Gallery::TapAndShoot(game, "BattlePassPage/Step5/GemButton", "pass_skip");
  game.Tap("NoticeGemBuyBattlepass/Close");
  game.Wait(0.5f);

  game.Tap("BattlePassPage/Back");
  game.Wait(0.5f);
  MainUIManager::Instance()->OpenBattlePassPopup();
  game.Wait(1);
  Gallery::Shoot("pass_offer");
  game.Tap("BattlePassBuyPopup/Close");
  game.Wait(0.5f);
  // Opened again so that the page is there to be found and refreshed below.
  game.Tap("HomePage/BattlePass");

  using Pass = OV::Data::BattlePass;
  // The pass is completed by changing the static fields in place, without the server: bought, and
  // standing on the last step of the list.
  Pass::step = static_cast<int>(Pass::list.size());
  Pass::buyBattlepass = true;
  // One assignment sets both flags, true up to step 26 and false from step 27, so the end of the
  // list differs from the rest in the picture.
  for (OV::Data::BattlePassInfo& step : Pass::list) step.freeReward = step.passReward = step.step < 27;
  const auto page = MainUIManager::Instance()->Find<BattlePassPage>();
  // The page was opened with the old values, so it has to be filled again. The scroll counts from
  // 0: in a list of 30 steps the last one is 29.
  page->SetInfo(Pass::step);
  page->SetScroll(Pass::step - 1);
  game.Wait(1.5f);
  Gallery::Shoot("pass_complete");
}

GALLERY_SET(free) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  Gallery::TapAndShoot(game, "HomePage/FreeRewards", "free_rewards");
  game.Tap("FreeRewardPopup/FreeBtn");
  game.Wait(1.5f);
  Gallery::Shoot("free_rewards_waiting");
  game.Tap("FreeRewardPopup/Close");
  game.Wait(0.5f);

  // Once the right to skip the ads is owned, its offer goes and the free gold stands alone in the middle.
  OV::Data::Account::skipRewardAds = true;
  MainUIManager::Instance()->OpenFreeRewardPopup();
  // Filled again after the right was granted, so that the popup shows its changed layout.
  MainUIManager::Instance()->Find<FreeRewardPopup>()->SetInfo();
  Gallery::ShootAfter(game, 1, "free_rewards_skip_owned");
  game.Tap("FreeRewardPopup/Close");
  game.Wait(0.5f);
  // Hidden first, so that the flying reward starts afresh. The long wait then gives it time to
  // come into view.
  MainUIManager::Instance()->HideFlyingRewardPage();
  MainUIManager::Instance()->OpenFlyingRewardPage();
  game.Wait(20);
  Gallery::Shoot("free_flying");
}
