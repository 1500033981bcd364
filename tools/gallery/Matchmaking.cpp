/*
 * Shoots the search for a rival up to its loader, and the popups that meet a player who lacks
 * stamina, tickets or gold.
 */
#include "harness/Matchmaking.h"

#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

GALLERY_SET(search) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  Matchmaking::TapPlay(game);
  game.Wait(1);
  Gallery::Shoot("search_looking");
  game.WaitFor("ChapterSearchPage/Found");
  game.Wait(1.2f);
  Gallery::Shoot("search_found");
  Settings::SetInt("GameType", 3);  // the loader lingers over its full bar only outside a stadium
  Scenes::Load("Loading");
  game.Wait(0.05f);
  Gallery::Shoot("search_loader");
  // Raised by hand while the loader is up, so the abandoned match can be shown without a rival who
  // really leaves.
  NetworkManager::Instance()->_bLostOpponent = true;
  game.Wait(1);
  Gallery::Shoot("search_abandoned");
}

GALLERY_SET(entry) {
  Game game({.window = true});
  // Without gold the tap on play at the end brings up a popup instead of starting a search.
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["gold"] = 0; });
  const auto shootPopup = [&](const std::string& name) {
    game.Wait(0.6f);
    Gallery::Shoot(name);
    PopUpController::curOpenPopup->ClosePopupImmediatly();
  };
  MainUIManager::Instance()->OpenPopupStaminaPopup();
  shootPopup("entry_stamina");
  MainUIManager::Instance()->OpenPopupTicketPopup();
  shootPopup("entry_tickets");
  Matchmaking::TapPlay(game);
  shootPopup("entry_stadium");
}
