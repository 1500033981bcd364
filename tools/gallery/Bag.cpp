/*
 * Walks through the bag's three tabs, golfers, clubs and balls, and pictures each list and the
 * popups opened from it, closing what covers the next control first.
 */
#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"

GALLERY_SET(bag) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) {
    // The player is edited on the way in, so the golfer and the club have pieces to show from the
    // first picture.
    player["characters"].back().update({{"pieces", 24}, {"skins", {2, 3}}, {"level", 5}});
    player["clubs"][4]["pieces"] = 40;
  });
  const auto show = [&](const std::string& control, const std::string& picture, float seconds = 0.7f) {
    game.Tap(control);
    game.Wait(seconds);
    Gallery::Shoot("bag_" + picture);
  };
  show("BottomBar/Bag", "golfers");
  show("BagPage/Cell12", "golfer");
  show("CharacterPopup/Info", "skills");
  game.Tap("TwoSkillsPopup/Close");
  show("CharacterPopup/SkinBtn", "skins");
  game.Tap("SelectSkinPage/Back");
  show("CharacterPopup/UpgradeBtn", "level_up", 0.4f);
  game.Tap("CharacterPopup/Close");
  show("BagPage/Tab1", "clubs", 4);
  show("BagPage/Cell6", "club");
  show("ClubPopup/Info", "help");
  game.Tap("AbillityPopup/Close");
  game.Tap("ClubPopup/Close");
  show("BagPage/Tab2", "balls");
  show("BagPage/Cell1", "ball");
}
