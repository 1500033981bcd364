#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"

namespace {

void Show(Game& game, const std::string& control, const std::string& picture, float seconds = 1) {
  game.Tap(control);
  game.Wait(seconds);
  Gallery::Shoot(picture);
}

}  // namespace

GALLERY_SET(courses) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  Show(game, "HomePage/Play", "courses_stadiums");
  Show(game, "PVPPage/Right", "courses_stadium_locked");
  game.Tap("PVPPage/Back");
  Show(game, "HomePage/BtnTour", "courses_tours");
  Show(game, "TourPage/Chests", "courses_tour_chests");
  game.Tap("TourRewardPopup/Close");
  Show(game, "TourPage/Right", "courses_tour_locked");
  game.Tap("TourPage/Back");
  Show(game, "BottomBar/Rank", "courses_league");
}
