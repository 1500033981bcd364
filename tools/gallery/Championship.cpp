// The championship's lobby: its page, the announcement, the season's ranking with its rewards, the hall of fame and
// last season's result.
#include <nlohmann/json.hpp>

#include "data/Championship.h"
#include "engine/core/Clock.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "screens/championship/ChampionshipHallOfFame.h"
#include "screens/championship/ChampionshipRewardRank.h"
#include "screens/championship/ChampionshipRules.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

namespace {

void Shoot(Game& game, const std::string& name, float seconds = 1) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// A player with a round to be proud of this week, tickets to spare, and a podium place last week still to claim.
void EnterAsContender(Game& game) {
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) {
    nlohmann::json& standing = player["championship"];
    standing["tickets"] = 4;
    standing["best"].update({{"season", standing["season"]}, {"holes", 9}, {"balls", 21}, {"timeMs", 143'250}});
    standing["last"] = {{"rank", 2},
                        {"rewards",
                         {{{"type", "gem"}, {"num", 300}},
                          {{"type", "magicTicket"}, {"num", 2}},
                          {{"type", "skin"}, {"num", 12}, {"param", 4}}}}};
    standing["unclaimed"] = true;
  });
}

}  // namespace

GALLERY_SET(championship) {
  Game game({.window = true});
  EnterAsContender(game);
  game.WaitFor("ChampionshipLastResultPopup/Get");
  Shoot(game, "championship_last_rank");
  game.Tap("ChampionshipLastResultPopup/Get");
  game.Wait(1.5f);
  if (game.Sees("RewardReveal")) Lobby::TapThroughReveal(game);

  Settings::Delete("championShipPopup");
  Settings::Delete("DONT_SHOW_STARTERPACK");  // the announcement honours the starter pack's choice
  game.Tap("HomePage/BtnChampionship");
  game.WaitFor("ChampionshipPopup/Ok");
  Shoot(game, "championship_popup");
  game.Tap("ChampionshipPopup/Ok");
  Shoot(game, "championship_page");

  game.Tap("ChampionshipPage/InfoButton");
  Shoot(game, "championship_info");
  game.Tap("ChampionshipPage/Info/Box/Ok");

  game.Tap("ChampionshipPage/Main/Views/Ranking");
  Shoot(game, "championship_ranking");
  game.Tap("ChampionshipPage/Detail/Tabs/Tab1");
  Shoot(game, "championship_rewards");
  game.Tap("ChampionshipPage/Back");
  game.Tap("ChampionshipPage/Main/Views/HallOfFame");
  Shoot(game, "championship_hall_of_fame");
  game.Tap("ChampionshipPage/Back");

  game.Tap("ChampionshipPage/Main/Deck/Edit");
  Shoot(game, "championship_deck");
  game.Tap("ChampionshipBagPage/Back");
}

// A player without a round this season, without a ticket bought and without a place last season.
GALLERY_SET(championship_empty) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  Settings::SetString(ChampionshipRules::kAnnouncementSetting, ChampionshipRules::AnnouncementDate(Dates::Now()));
  game.Tap("HomePage/BtnChampionship");
  game.WaitFor("ChampionshipPage/Main");
  Shoot(game, "championship_empty_page");

  // A season that nobody has played yet, and a hall of fame with nobody in it: the server's computer players are
  // taken away once it has answered.
  namespace Data = OV::Data::Championship;
  game.Tap("ChampionshipPage/Main/Views/Ranking");
  game.Wait(1);
  Data::Ranking::list.clear();
  Data::Ranking::myRank = {};
  ChampionshipRewardRank& ranking = *MainUIManager::Instance()->Find<ChampionshipRewardRank>();
  ranking.DestoryList();
  ranking.DrawLeagueList();
  ranking.MyRankUpdate();
  Shoot(game, "championship_empty_ranking");
  game.Tap("ChampionshipPage/Back");
  game.Tap("ChampionshipPage/Main/Views/HallOfFame");
  game.Wait(1);
  Data::Ranking::hallOfFame.clear();
  ChampionshipHallOfFame& hallOfFame = *MainUIManager::Instance()->Find<ChampionshipHallOfFame>();
  hallOfFame.DestoryList();
  hallOfFame.DrawLeagueList();
  Shoot(game, "championship_empty_hall_of_fame");
  game.Tap("ChampionshipPage/Back");
  game.Tap("ChampionshipPage/Back");
  MainUIManager::Instance()->OpenPopupChampionLastResult();
  Shoot(game, "championship_empty_last_rank");
  game.Tap("ChampionshipLastResultPopup/X");

  // The last hour of the week, when the championship waits for the next season.
  Clock::Skip(
      std::chrono::duration_cast<std::chrono::milliseconds>(Dates::Until(OV::Data::ChampionshipInfo::seasonEndTime)) +
      std::chrono::minutes(1));
  game.Wait(1);
  if (game.Sees("NoticePopup/Ok")) game.Tap("NoticePopup/Ok");
  game.Tap("HomePage/BtnChampionship");
  game.WaitFor("ChampionshipPage/Main");
  Shoot(game, "championship_empty_closed");
}
