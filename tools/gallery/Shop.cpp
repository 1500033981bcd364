// The shop page from top to bottom, its small popups, and every offer in each of its layouts.
#include <nlohmann/json.hpp>

#include "data/Shop.h"
#include "engine/ui/ScrollView.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "net/api/Shop.h"
#include "shell/hub/MainUIManager.h"
#include "shop/popups/ThankReward.h"

namespace {

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// Takes 0.9 seconds in all: 0.7 for the popup to settle before its picture, and 0.2 after closing
// it, so that the next one opens over a clear page.
void ShootPopup(Game& game, const std::string& name) {
  ShootAfter(game, 0.7f, name);
  MainUIManager::Instance()->CloseOpenedPopup();
  game.Wait(0.2f);
}

// The catalogue again, as the server has it on `day`.
void ReloadOn(Game& game, int day) {
  // Changes the day in the server's record only; the game knows of it once the catalogue has been
  // asked for again.
  game.EditPlayer([day](nlohmann::json& player) { player["today"]["day"] = day; });
  bool answered = false;
  OV::Http::Shop::GetShopInfo([&](int, const std::string&) { answered = true; });
  // The callback writes to the local answered, so the function waits here for the reply before it
  // returns.
  game.WaitUntil([&] { return answered; }, "the catalogue");
}

int Today(const Game& game) { return game.Player()["today"]["day"].get<int>(); }

}  // namespace

GALLERY_SET(shop) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["magicTickets"] = 2; });
  game.Tap("BottomBar/Shop");
  ShootAfter(game, 0.8f, "shop_top");
  ScrollView* scroll = game.Find("ShopPage/Scroll")->Get<ScrollView>();
  // Position 1 is the top of the page and 0 its bottom, so the pictures go downwards.
  for (const auto& [position, name] : {std::pair{0.62f, "shop_chests"}, {0.3f, "shop_gems"}, {0.f, "shop_gold"}}) {
    scroll->SetPosition(position);
    ShootAfter(game, 0.5f, name);
  }
  const auto hub = MainUIManager::Instance();
  hub->OpenPopupShopChest(3);
  ShootPopup(game, "shop_chest_popup");
  hub->OpenPopupShopGold(2);
  ShootPopup(game, "shop_gold_popup");
  hub->OpenMasicChestPopup();
  ShootPopup(game, "shop_magic_chest");
  // Back to the top, where the daily slots are, after the loop left the page at its bottom.
  scroll->SetPosition(1);
  game.Tap("ShopPage/Daily/Slot1");
  ShootPopup(game, "shop_daily");
  hub->OpenSkipRewardAdsPopup();
  ShootPopup(game, "shop_skip_ads");
  hub->OpenPopup("ChampionTicketBuyPopup");
  ShootPopup(game, "shop_championship_ticket");
  hub->OpenPopup("LuckyShotPopup");
  ShootPopup(game, "shop_lucky_shot");
  hub->OpenPopupStarterPackForce();
  ShootPopup(game, "shop_offer_starter_pack");
  hub->OpenPopup("PremiumDealPopup");
  ShootPopup(game, "shop_offer_premium_deal");

  // Each offer rests one day in four, so two days show them all.
  const int day = Today(game);
  // The day is read once before the loop because ReloadOn overwrites it: adding the shift to a
  // fresh Today would load days 0, 1 and 3 instead of 0, 1 and 2.
  for (const int shift : {0, 1, 2}) {
    ReloadOn(game, day + shift);
    for (int offer = 1; offer <= 7; ++offer) {
      const std::string name = "shop_offer_" + std::to_string(offer) + "_day" + std::to_string(shift);
      // An offer that does not open on this day gets no picture. Offer 3 on the second day would
      // be shop_offer_3_day1.
      if (hub->OpenSpecialProductPopup(offer)) ShootPopup(game, name);
    }
  }
  for (int type = 0; type < ThankReward::kLayouts; ++type) {
    // The popup is one and the same for all layouts; SetInfo picks the layout once it is open,
    // from 0 to kLayouts - 1.
    if (const auto thanks = hub->Open<ThankReward>()) thanks->SetInfo(type);
    ShootPopup(game, "shop_offer_thanks_" + std::to_string(type));
  }
  hub->OpenPopup("InAppPopup");
  ShootPopup(game, "shop_offer_remove_ads");
}
