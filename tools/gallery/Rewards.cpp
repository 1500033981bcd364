// The daily missions, the inbox, the login rewards and the attendance calendar, with the kinds of data they meet.
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "foundation/Dates.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// The wait is made even when Shoot then skips the picture, so the steps that follow find the game
// in the same state whichever names were asked for.
void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// The age is counted back from the server's time: 3h gives a sentAt three hours before it, not
// before the clock of this machine.
json Gift(int seq, const std::string& title, const std::string& type, int num, int param, std::chrono::seconds age) {
  return {{"seq", seq},
          {"title", title},
          {"reward", {{"type", type}, {"num", num}, {"param", param}}},
          {"sentAt", Lobby::ServerTimeIn(-age)}};
}

json Mail(int seq, const std::string& text, std::chrono::seconds age) {
  return {{"seq", seq}, {"text", text}, {"sentAt", Lobby::ServerTimeIn(-age)}};
}

}  // namespace

// Two passes over the same popup: first a claim among the missions, then the chest, for which the
// points are raised on the server in between.
GALLERY_SET(missions) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](json& player) {
    // Five relations of claimed to count: below it at 1 of 3, 0 of 1 and 0 of 2, level with it at
    // 2 of 2, and both at zero.
    player["today"]["missions"] = {{{"claimed", 1}, {"count", 3}},
                                   {{"claimed", 0}, {"count", 1}},
                                   {{"claimed", 0}, {"count", 0}},
                                   {{"claimed", 2}, {"count", 2}},
                                   {{"claimed", 0}, {"count", 2}}};
    player["today"]["missionPoints"] = 45;
    // Written along with the missions and points, so that they stand under the server's present
    // day.
    player["today"]["day"] = Lobby::ServerDay();
  });
  game.Tap("HomePage/Missions");
  ShootAfter(game, 0.8f, "missions");
  game.Tap("DailyMissionPopup/Claim");
  ShootAfter(game, 2.2f, "missions_claiming");
  game.Wait(2);
  // Sets the server's points to 80, whatever the claim above has made of the 45.
  game.EditPlayer([](json& player) { player["today"]["missionPoints"] = 80; });
  MainUIManager::Instance()->CloseOpenedPopup();
  game.Wait(0.5f);
  // Goes through the boot scene once more, so that the page is built anew after the edit.
  game.BootInto("UI");
  game.Tap("HomePage/Missions");
  ShootAfter(game, 0.8f, "missions_chest_ready");
  game.Tap("DailyMissionPopup/Points/Chest");
  // The reveal lies over the popup and has to be tapped away before the popup itself can be drawn.
  Lobby::TapThroughReveal(game);
  ShootAfter(game, 0.8f, "missions_chest_taken");
}

GALLERY_SET(inbox) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](json& player) {
    // Five reward types, with titles in several scripts, one too long for a short line, and ages
    // from 90 seconds to 50 hours, so that each row tries another layout.
    player["gifts"] = {
        Gift(11, "SEASON", "gem", 120, 0, 3h), Gift(12, "Спасибо, что играете с нами!", "gold", 5000, 0, 90s),
        Gift(13, "시즌 보상 상자", "chest", 1, 4, 26h), Gift(14, "リーグ優勝おめでとうございます", "club", 6, 7, 50h),
        Gift(15, "A very long gift title sent by the team to thank every golfer who played the spring open", "ball", 3,
             12, 5min)};
    player["mail"] = {Mail(21, "MAIL_SEASON", 2h + 5min),
                      Mail(22, "Обслуживание сервера завтра в 03:00 по UTC.", 2 * 24h),
                      Mail(23, "<color=red>Not red</color> — the server's words are drawn as written.", 50s)};
  });
  game.Tap("HomePage/Gifts");
  ShootAfter(game, 1, "inbox_gifts");
  game.Tap("GiftBoxPopup/Tabs/Tab1");
  ShootAfter(game, 1, "inbox_notices");
  MainUIManager::Instance()->CloseOpenedPopup();
  game.Wait(0.5f);
  // Empties both lists while the popup is closed; it is then opened again without a new boot.
  game.EditPlayer([](json& player) {
    player["gifts"] = json::array();
    player["mail"] = json::array();
  });
  game.Tap("HomePage/Gifts");
  ShootAfter(game, 1, "inbox_empty");
}

GALLERY_SET(logins) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](json& player) {
    // Replaces the whole of today, so nothing else that was stored under it remains.
    player["today"] = {{"day", Lobby::ServerDay()}, {"greeted", false}};
    // The last visit was the day before and the streak stands at 2, so this visit carries it on to
    // a third day; Set3 is the one received below.
    player["visits"] = {{"days", 2}, {"lastDay", Lobby::ServerDay() - 1}, {"streak", 2}};
  });
  ShootAfter(game, 1, "logins_attendance");
  game.Tap("AttendanceRewardPopup/Get");
  ShootAfter(game, 1.6f, "logins_ready");
  game.Tap("LoginRewardPopup/Sets/Set3/Receive");
  ShootAfter(game, 1, "logins_choose");
  game.Tap("LoginRewardSelectPopup/Cards/Card2");
  Lobby::TapThroughReveal(game);
  game.Wait(1);
  // Moves the clock a full day on, so that entering the lobby again brings the attendance popup a
  // second time.
  Clock::Skip(24h);
  Lobby::Enter(game);
  game.Tap("AttendanceRewardPopup/Get");
  game.Wait(1.6f);
  ShootAfter(game, 1, "logins_taken");
}

// The day's gold gift, on the developer's panel of the match: over the result of the day's first match, and the gold
// that the panel shows once it is taken.
GALLERY_SET(dailygift) {
  Game game({.window = true});
  ScriptRival({"Bad"});
  Lobby::SignUpRegular(game);
  game.Open("DevMatch");
  game.WaitForScene("UI");
  // The text has the form of 2027/03/09 when now falls on 10 March 2027. Stored as DailyReward, it
  // puts the last gift on the day before, which leaves today's still to come.
  const std::string yesterday = Dates::ToText(Dates::Now() - 24h, "%Y/%m/%d");
  EnterMatch(game, MatchMode::Stadium, 1, [&] { Settings::SetString("DailyReward", yesterday); });
  MatchPlayer player(game);
  player.PlayToResult();
  game.WaitFor("DailyRewardPopup/Get");
  ShootAfter(game, 0.6f, "dailygift");
  game.Tap("DailyRewardPopup/Get");
  ShootAfter(game, 0.3f, "dailygift_coins");
  // The panel's picture has to show the gold with nothing over it, so the popup must be gone
  // first.
  game.WaitUntil([&] { return !game.Sees("DailyRewardPopup"); }, "the board to slide away");
  game.Tap("OpenDevPanel");
  ShootAfter(game, 0.5f, "dailygift_gold");
}
