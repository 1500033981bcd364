// The settings page with its language chooser, the test sign-in's sheet, and the profiles with their nick and
// portrait editors.
#include "data/RankingUserInfo.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "shell/hub/MainUIManager.h"

namespace {

using Gallery::ShootAfter;

// A rival from the league table, as their card would come from the server.
void FillRival() {
  using Them = OV::Data::RankingUserInfo;
  Them::nick = "Juniper";
  Them::countryCode = "KR";
  Them::level = 23;
  Them::profileThum = 10;
  Them::trophyLeague1 = 3, Them::trophyLeague2 = 5, Them::trophyLeague3 = 2;
  Them::trophyWorld1 = 1, Them::trophyWorld2 = 0, Them::trophyWorld3 = 4;
  // These are static fields, and the popup is opened without arguments, so they have to be filled
  // before it opens.
  Them::win = 212, Them::playCount = 371, Them::leagueBestRank = 2, Them::localBestRank = 18, Them::worldBestRank = 904;
  Them::deck = {{{2, 9, 5, 7, 3, 6}, {4, 5, 6, 3, 1, 2}, {1, 12, 2, 8, 2, 4}, {3, 1, 1, 1, 1, 1}}};
}

}  // namespace

GALLERY_SET(account) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  MainUIManager* hub = MainUIManager::Instance();
  game.Tap("BottomBar/Settings");
  ShootAfter(game, 0.6f, "account_settings");
  game.Tap("SettingPage/Language/Choose");
  ShootAfter(game, 0.6f, "account_language");
  // Closed without a choice, so the pictures that follow keep the language they began with.
  hub->CloseOpenedPopup();
  game.Tap("SettingPage/Links/Facebook");
  ShootAfter(game, 0.6f, "account_sign_in");
  game.Tap("TestSignInSheet/Identity0");
  // The sign-in answers with a message; it has to be there before the picture, and be dismissed
  // before the page beneath is shown again with its link.
  game.WaitFor("MessagePopup/Ok");
  ShootAfter(game, 0.6f, "account_linked");
  game.Tap("MessagePopup/Ok");
  ShootAfter(game, 0.6f, "account_settings_linked");

  game.Tap("BottomBar/Home");
  game.Tap("HomePage/Profile");
  ShootAfter(game, 0.7f, "account_profile");
  game.Tap("MyPagePopup/ChangeThum");
  ShootAfter(game, 0.7f, "account_portrait");
  hub->CloseOpenedPopup();
  // Gives the portrait chooser time to go before the profile beneath it is tapped.
  game.Wait(0.3f);
  game.Tap("MyPagePopup/BtnChangeNick");
  game.WaitFor("ChangeNickPopup/Input");
  game.Tap("ChangeNickPopup/Input");
  // Latin and Hangul letters in one nick show both scripts in the same field. The popup is then
  // closed without confirming the nick.
  game.Type("Marisol의골프");
  ShootAfter(game, 0.6f, "account_nick");
  hub->CloseOpenedPopup();

  FillRival();
  hub->OpenPopupRankingUserInfo();
  ShootAfter(game, 0.7f, "account_rival");
}
