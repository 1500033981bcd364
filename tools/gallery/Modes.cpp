/*
 * Walks from the home page through the stadiums, the tours and the league, shooting after the
 * taps. The stadium and tour pages are left by Back, as the next way in is on the home page.
 */
#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"

GALLERY_SET(courses) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  Gallery::TapAndShoot(game, "HomePage/Play", "courses_stadiums");
  Gallery::TapAndShoot(game, "PVPPage/Right", "courses_stadium_locked");
  game.Tap("PVPPage/Back");
  Gallery::TapAndShoot(game, "HomePage/BtnTour", "courses_tours");
  Gallery::TapAndShoot(game, "TourPage/Chests", "courses_tour_chests");
  game.Tap("TourRewardPopup/Close");
  Gallery::TapAndShoot(game, "TourPage/Right", "courses_tour_locked");
  game.Tap("TourPage/Back");
  Gallery::TapAndShoot(game, "BottomBar/Rank", "courses_league");
}
