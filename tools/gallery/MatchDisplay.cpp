// The match's banners, popups and result screens, each called up over a real hole.
#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/MatchResults.h"
#include "data/Skill.h"
#include "gallery/Gallery.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "play/ui/EmoticonController.h"
#include "play/ui/PlayChestPopup.h"
#include "play/ui/ResultSpecialReward.h"
#include "play/ui/TourContinuePanel.h"
#include "screens/ranking/RankChange.h"
#include "screens/ranking/RankDownUI.h"

using Director::Hud;

namespace {

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// Ends a match at once with the given totals, so that a result can be shot without playing the
// holes. The lower total wins: 6 against 9 is a victory, 12 against 7 a defeat, and 8 against 8
// leads to the shoot-out. The goal counts are the same in all cases.
void EndMatch(int playerStrokes, int rivalStrokes) {
  GameManager& match = MatchPlayer::Director();
  match.playerTotalShotCount = playerStrokes;
  match.rivalTotalShotCount = rivalStrokes;
  match.playerGoalCount = 4;
  match.playerFirstGoalCount = 2;
  match.GameResult();
}

}  // namespace

// One long first turn in which no ball is played. Banners that come by themselves are waited for,
// popups are tapped or called up, and at the end the turn's clock is left to run out.
GALLERY_SET(display) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium, 1, [] { OV::Data::Skill::skills = {3, 9}; });
  ShootAfter(game, 1, "display_hole_title");
  game.WaitFor("ItemBanner");
  ShootAfter(game, 1, "display_item_banner");
  game.WaitFor("ReadyGo");
  ShootAfter(game, 1, "display_ready");
  // The controls tapped below belong to the player's turn, so they are left alone until it has
  // come.
  MatchPlayer(game).WaitForTurn();
  game.Tap("Items/Prize0");
  ShootAfter(game, 2, "display_item_offer");
  game.Tap("ItemOffer/Close");
  game.Tap("ChangeGolfer");
  ShootAfter(game, 0.5f, "display_golfer_change");
  game.Tap("GolferChange/Close");
  // The offer was closed after its picture, so it is opened again, this time to use the item.
  game.Tap("Items/Prize0");
  game.Tap("ItemOffer/Use");
  // Puts up a wind of 3 by hand, so the picture does not depend on the wind of the hole.
  Hud().ShowWindUI(true, kForward, 3);
  ShootAfter(game, 0.6f, "display_item_used");
  game.Wait(3);
  game.Tap("Emoticons/Chat");
  game.Tap("Emoticons/Picture3");
  // The player's own picture has just been sent by a tap. The rival's is called up directly, so
  // that both stand in one shot.
  EmoticonController::Instance->ShowRivalEmoticon(1, 5);
  ShootAfter(game, 0.6f, "display_emoticons");
  game.Tap("Emoticons/Close");
  Hud().ShowWindInformationPopup(true);
  ShootAfter(game, 3, "display_wind_help");
  game.Tap("WindHelp/Ok");
  Hud().ShowSerrendPopup();
  ShootAfter(game, 0.6f, "display_surrender");
  game.Tap("Surrender/Stay");
  // Nothing is tapped from here on. The countdown, the time-out, the standings and the curtain
  // follow from the turn running out, so they are awaited in that order.
  game.WaitFor("Countdown", 60);
  // Both notices are added during the countdown to share its picture.
  Hud().ShowRivalSurrend();
  Hud().ShowNetworkAlert();
  ShootAfter(game, 0.5f, "display_countdown");
  game.WaitFor("TimeOut");
  ShootAfter(game, 0.8f, "display_time_out");
  game.WaitFor("Standings");
  ShootAfter(game, 1, "display_standings");
  game.WaitFor("Curtain");
  ShootAfter(game, 0.5f, "display_curtain");
}

GALLERY_SET(tie) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium);
  MatchPlayer(game).WaitForTurn();
  // Equal totals, so the match goes on to the shoot-out's title instead of a result.
  EndMatch(8, 8);
  game.WaitFor("ShootOutTitle");
  ShootAfter(game, 0.8f, "tie");
}

GALLERY_SET(solo) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Tour);
  game.WaitFor("HowToPlay");
  // The wind help is closed only if it is showing, so that it does not lie over the pages.
  if (game.Sees("WindHelp")) Hud().ShowWindInformationPopup(false);
  // Next is tapped after each of the four pages, and the fourth tap leaves the guide.
  for (int page = 1; page <= 4; ++page) {
    ShootAfter(game, 0.5f, fmt::format("solo_how_to_play_{}", page));
    game.Tap("HowToPlay/Next");
  }
  Hud().ShowMyLastBallLabel(true);
  ShootAfter(game, 0.5f, "solo_tour");
  game.Tap("Solo/Pause");
  ShootAfter(game, 2, "solo_pause");
  game.Tap("Paused/Quit");
  ShootAfter(game, 0.5f, "solo_leave");
  game.Tap("Leaving/Stay");
  // The offer opens on the failed hole while its "Out of balls!" banner is still up.
  Hud().ShowMyUsedBallFinish(true);
  MatchPlayer::Director().tourContinuePanel->Open();
  ShootAfter(game, 0.6f, "solo_out_of_balls");
  // Comes 2.5 seconds after the offer opened: the first picture has the banner, this one the offer
  // itself.
  ShootAfter(game, 1.9f, "solo_continue");
  game.Tap("ContinueOffer/Decline");
  // The chest is set first, so that it is there when the popup opens.
  OV::Data::TourResult::holeClearChest = 2;
  Hud().playChestPopup->Open();
  ShootAfter(game, 0.95f, "solo_chest");
}

GALLERY_SET(clocked) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Championship);
  MatchPlayer(game).WaitForTurn();
  // Closes the wind help, which would otherwise stand in front of the labels.
  Hud().ShowWindInformationPopup(false);
  game.Wait(3);
  Hud().ShowBestLabel(true);
  ShootAfter(game, 1, "clocked_championship");
  game.Tap("Solo/Pause");
  ShootAfter(game, 0.5f, "clocked_pause");
}

// Follows a won match from the verdict through the level-up and the chest to the new stadium. All
// of it springs from the single EndMatch call, so level and experience must be set before it.
GALLERY_SET(victory) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium);
  MatchPlayer(game).WaitForTurn();
  game.EditPlayer([](auto& player) {
    // One chained assignment gives the account in the game and the player's record the same level,
    // 2.
    player["level"] = OV::Data::Account::level = 2;
    player["exp"] = 1000;
  });
  // One point short of the full bar, so even the smallest gain brings the level-up awaited below.
  OV::Data::Account::exp = OV::Data::Account::maxExp - 1;
  EndMatch(6, 9);
  game.WaitFor("Result");
  ShootAfter(game, 1, "victory_pending");
  // The waits add up from the moment the result appears: 1 second, then 2.8, then 3.5.
  ShootAfter(game, 1.8f, "victory_verdict");
  ShootAfter(game, 0.7f, "victory_coins");
  game.WaitFor("LevelUp");
  ShootAfter(game, 1.5f, "victory_level_up");
  game.Tap("Result/TapToContinue");
  ShootAfter(game, 1.5f, "victory_chest");
  game.Tap("Result/TakeChest");
  game.WaitFor("NewChapter");
  ShootAfter(game, 1.8f, "victory_new_stadium");
  // The special reward is made up here and its panel opened directly, so it does not depend on
  // what the match paid.
  OV::Data::TourResult::specialRewardPlay = 5;
  OV::Data::TourResult::specialRewardGold = 500;
  OV::Data::TourResult::specialReward = {OV::Data::RewardType::GolfBall, 10, 12};
  Hud().node->GetInChildren<ResultSpecialReward>(true)->Open();
  ShootAfter(game, 3, "victory_special_reward");
}

GALLERY_SET(defeat) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium);
  MatchPlayer(game).WaitForTurn();
  EndMatch(12, 7);
  game.WaitFor("Result/TapToContinue");
  ShootAfter(game, 1, "defeat");
  // The fall of 14 places is given by hand and owes nothing to the match just lost.
  Hud().node->GetInChildren<RankDownUI>(true)->Open(-14);
  ShootAfter(game, 1, "defeat_rank_down");
}

// The player's row climbing from twelfth to ninth on the result panel.
GALLERY_SET(rank_up) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium);
  MatchPlayer(game).WaitForTurn();
  EndMatch(6, 9);
  game.WaitFor("Result");
  std::vector<OV::Data::RankingInfo> list;
  // Eleven rows, from 5 to 15, so both the ninth and the twelfth place have neighbours above and
  // below.
  for (int place = 5; place <= 15; ++place) {
    OV::Data::RankingInfo& entry = list.emplace_back();
    // Prize and level fall with the place. Twelfth gets 16000 - 7200 = 8800 and level 14; ninth
    // gets 10600 and level 16, since 9 / 2 is cut to 4.
    entry.rank = place, entry.prize = 16000 - place * 600, entry.level = 20 - place / 2;
    // The remainder keeps the picture number between 1 and 9: place 12 gives 4. Odd places are FR
    // and even ones KR.
    entry.profileThum = std::to_string(place % 9 + 1), entry.country_code = place % 2 ? "FR" : "KR";
    // The ninth row bears the player's own name, matching the rank_to set below. All others are
    // rivals numbered by place.
    entry.nick = place == 9 ? OV::Data::Account::nick_unique : "Rival" + std::to_string(place);
  }
  OV::Data::RankingChange::ranking.list = list;
  OV::Data::BattleResult::rank_from = 12, OV::Data::BattleResult::rank_to = 9;
  RankChange* display = Hud().node->GetInChildren<RankChange>(true);
  // The list and both ranks are in place by now, and the panel is switched on before SetInfo is
  // called.
  display->SetActive(true);
  display->SetInfo();
  // The three pictures follow one climb, at 1, 2.5 and 3.9 seconds after SetInfo.
  ShootAfter(game, 1, "rank_up_before");
  ShootAfter(game, 1.5f, "rank_up_climbed");
  ShootAfter(game, 1.4f, "rank_up_text");
}
