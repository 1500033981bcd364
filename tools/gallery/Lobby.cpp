/*
 * Plays the game outside its matches, from boot through home, chest reveals and the tutorial to
 * the pages of the bottom bar, and shoots it on the way. Most sets edit the player's record in a
 * callback before the lobby is entered, then tap controls as a player would. Popups that are hard
 * to reach by tapping are opened through LoadingData or MainUIManager instead. Each step starts
 * from the screen the last one left, so the order of taps matters.
 */
#include "harness/Lobby.h"

#include <nlohmann/json.hpp>

#include "data/NoticeInfo.h"
#include "data/Reward.h"
#include "engine/core/Clock.h"
#include "foundation/qxJsonTable.h"
#include "gallery/Gallery.h"
#include "shell/boot/LoadingData.h"
#include "shell/hub/MainUIManager.h"

using namespace std::chrono_literals;
using OV::Data::RewardType;

namespace {

using Gallery::ShootAfter;

}  // namespace

GALLERY_SET(boot) {
  Game game({.window = true});
  game.Boot();
  ShootAfter(game, 1, "boot_account");
  LoadingData* boot = Scenes::Find<LoadingData>();
  // A popup must be open when this is called, as the current one is used directly. It is closed at
  // once after its picture, so that the next one does not come up over it.
  const auto shootPopup = [&](const std::string& name) {
    ShootAfter(game, 0.5f, name);
    PopUpController::curOpenPopup->ClosePopupImmediatly();
  };
  boot->CheckError(OV::Http::kNoUsableReply);
  shootPopup("boot_error");
  boot->OpenPopupUpdate();
  shootPopup("boot_update");
  // Counted from the present, so the announced time lies 95 minutes ahead whenever the set runs.
  boot->OpenPopupMaintenance(Dates::ToText(Dates::Now() + 95min));
  shootPopup("boot_maintenance");
  // Comes after the popups because it leaves the account screen for the loading view.
  game.Tap("Guest");
  game.WaitFor("LoadingView");
  ShootAfter(game, 0.25f, "boot_loading");
}

GALLERY_SET(home) {
  Game game({.window = true});
  // The time lies 135 minutes ahead, so the chest in the second slot is still unlocking when home
  // is shot. The record counts slots from 0 and the controls from 1: slots[1] is Slot2.
  Lobby::EnterAsRegular(game,
                        [](nlohmann::json& player) { player["slots"][1]["readyAt"] = Lobby::ServerTimeIn(135min); });
  ShootAfter(game, 0.5f, "home");
  const auto hub = MainUIManager::Instance();
  const auto shootPopup = [&](const std::string& name) {
    ShootAfter(game, 0.6f, name);
    hub->CloseOpenedPopup();
  };
  game.Tap("Slot2");
  shootPopup("home_chest_unlocking");
  game.Tap("Slot3");
  shootPopup("home_chest_waiting");
  hub->OpenPopup("NoticePopup");
  shootPopup("home_notice");
  hub->OpenPopupMessageYesNo(Localized("Main_Lang", "PLAY_ADS"), {});
  shootPopup("home_message");
  hub->OpenPopupGoToShopPopup(RewardType::Gem);
  shootPopup("home_short_of_gems");
}

// A player below the level that opens the tour and the championship taps one of them.
GALLERY_SET(home_locked) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["level"] = 2; });
  ShootAfter(game, 0.5f, "home_locked");
  Gallery::TapAndShoot(game, "HomePage/LockedTour", "home_locked_tapped", 0.5f);
}

// Three reveals in a row: a made-up list of four rewards, a ticket without a chest, and the real
// chest of the first slot. The first two are opened by call and the last by tapping Slot1, so both
// earlier ones must be tapped away before it.
GALLERY_SET(reveal) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["slots"][0]["chest"] = 1; });
  // The chest and its rewards are static fields, filled before the reveal is opened. The pictures
  // follow the order of the list: gold, then the club as reveal_card, the character as reveal_rare
  // and the ball as reveal_refund.
  OV::Data::Reward::chestId = 4;
  OV::Data::Reward::list = {{RewardType::Gold, 850},
                            {RewardType::GolfClub, 6, 7},
                            {RewardType::Character, 2, 15},
                            {RewardType::GolfBall, 3, 12, 3, RewardType::Gem, 15}};
  MainUIManager::Instance()->OpenRewardOpen();
  ShootAfter(game, 1.2f, "reveal_chest");
  game.Tap("RewardReveal/Tap");
  // One tap gives two pictures: the chest opening after 0.72 seconds, and the gold 1.8 seconds
  // later, 2.52 after the tap.
  ShootAfter(game, 0.72f, "reveal_opening");
  ShootAfter(game, 1.8f, "reveal_gold");
  // Each tap moves on to the next reward, and each wait is fitted to its own card, so a change in
  // the reveal's timing has to be followed here.
  for (const auto& [name, seconds] : {std::pair{"reveal_card", 1.5f}, {"reveal_rare", 1.05f}, {"reveal_refund", 2.f}}) {
    game.Tap("RewardReveal/Tap");
    ShootAfter(game, seconds, name);
  }
  // The last reward needs a tap of its own to leave before another reveal can open.
  game.Tap("RewardReveal/Tap");
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::LuckyshotTicket);
  ShootAfter(game, 1.6f, "reveal_ticket");
  game.Tap("RewardReveal/Tap");
  game.Tap("Slot1");
  Lobby::TapThroughReveal(game);
  ShootAfter(game, 1.2f, "reveal_one_more");
  // With no chest unlocking any more, the next one offers to start its timer.
  game.Tap("NoThanks");
  game.Tap("Slot2");
  ShootAfter(game, 0.6f, "reveal_next_chest");
}

GALLERY_SET(guide) {
  Game game({.window = true});
  game.SignUp("Guest48213977", [](nlohmann::json& player) {
    // The record stands at the first tutorial step with a chest in the first slot, and with gems
    // at hand for the OpenGemBtn tap further down.
    player.update({{"tutorialStep", 1}, {"gems", 100}});
    player["slots"][0]["chest"] = 1;
  });
  Lobby::Enter(game);
  Gallery::Shoot("guide_chest");
  game.Tap("Slot1");
  ShootAfter(game, 0.6f, "guide_unlock");
  game.Tap("UnlockBtn");
  ShootAfter(game, 1, "guide_again");
  // The same slot now answers differently: UnlockBtn has started the chest, so this tap leads to
  // opening it early with gems.
  game.Tap("Slot1");
  game.Tap("OpenGemBtn");
  Lobby::TapThroughReveal(game);
  ShootAfter(game, 1.6f, "guide_one_more");
  game.Tap("NoThanks");
  ShootAfter(game, 0.6f, "guide_course_play");
  Gallery::TapAndShoot(game, "Tutorial/PlayHint/Play", "guide_course_card", 0.6f);
}

// The game started again in the middle of the tutorial: after the first chest's reveal, and after its offer.
GALLERY_SET(guide_restart) {
  // Each pass makes a Game of its own, which is gone before the next begins. Step 2 gives
  // guide_restart_offer, step 3 guide_restart_course.
  for (const int step : {2, 3}) {
    Game game({.window = true});
    game.SignUp("Guest48213977", [step](nlohmann::json& player) {
      player["tutorialStep"] = step;
      player["today"].update({{"day", Lobby::ServerDay()}, {"greeted", true}});  // as on the day it was left
    });
    Lobby::Enter(game);
    ShootAfter(game, 1.6f, step == 2 ? "guide_restart_offer" : "guide_restart_course");
  }
}

// Back from the first course, the finish pays the tutorial.
GALLERY_SET(guide_done) {
  Game game({.window = true});
  // Step 3 with one play of the first tour on record is what a player has on coming back from the
  // course. The popup then comes up by itself, so the set waits for it without a tap.
  game.SignUp("Guest48213977", [](nlohmann::json& player) {
    player["tutorialStep"] = 3;
    player["tours"][0]["plays"] = 1;
  });
  Lobby::Enter(game);
  game.WaitFor("TutorialFInishPopup");
  ShootAfter(game, 0.9f, "guide_done");
  game.Tap("TutorialFInishPopup/Confirm");
  ShootAfter(game, 0.9f, "guide_gold");
}

// The five pages of the bottom bar as a regular player finds them, and the stadiums turned by a swipe.
GALLERY_SET(pages) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  // The page's name serves both as the control and as the end of the picture's name, so Shop gives
  // pages_Shop. Home comes last, which is why Rank is tapped again before the swipe.
  for (const char* page : {"Shop", "Bag", "Rank", "Settings", "Home"}) {
    game.Tap(std::string("BottomBar/") + page);
    ShootAfter(game, 0.6f, std::string("pages_") + page);
  }
  game.Tap("BottomBar/Rank");
  // A swipe of 600 to the left at one height, from x 300 to x -300.
  game.Drag({300, 150}, {-300, 150});
  ShootAfter(game, 0.8f, "pages_Rank_swiped");
}

// The league page's three rankings, and the hall of fame behind the world tab.
GALLERY_SET(rankings) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Rank");
  for (const char* tab : {"Tab1", "Tab2", "Tab3"}) {
    game.Tap(std::string("ChapterPage/Tabs/") + tab);
    ShootAfter(game, 0.8f, std::string("rankings_") + tab);
  }
  // Relies on the loop having ended on Tab3, where the hall of fame is reached.
  game.Tap("ChapterPage/Rank/TopPanel/HallOfFame");
  ShootAfter(game, 0.8f, "rankings_hall_of_fame");
  // Back to the first tab, from which the tiers and the last season are opened.
  game.Tap("ChapterPage/Tabs/Tab1");
  game.Tap("ChapterPage/Rank/TopPanel/Info");
  ShootAfter(game, 0.8f, "rankings_tiers");
  game.Tap("RankInfoPopup/Close");
  // Gives the popup time to close before the control beneath it is tapped.
  game.Wait(0.5f);
  game.Tap("ChapterPage/Rank/TopPanel/Last");
  ShootAfter(game, 0.8f, "rankings_last_season");
}
