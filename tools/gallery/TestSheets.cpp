// The sheets of the test store and the test ads, over the lobby.
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "shop/OrvantaAdManager.h"

GALLERY_SET(testsheets) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  OrvantaAdManager::Instance->BuyProductID("golf_gem_2", {});
  game.Wait(1);
  Gallery::Shoot("testsheets_store");
  game.Tap("TestStoreSheet/Cancel");
  game.Wait(0.5f);
  OrvantaAdManager::Instance->ShowRewardedAd({});
  game.Wait(1);
  Gallery::Shoot("testsheets_ad");
  game.Tap("TestAdSheet/Watch");
  game.Wait(1);
  Gallery::Shoot("testsheets_ad_playing");
}
