// The lucky shot: its way in for each way of paying, its counter over a ball, and the prizes.
#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Luckyshot.h"
#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"

using Director::Hud;
using OV::Data::Account, OV::Data::Luckyshot, OV::Data::RewardType;

namespace {

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

}  // namespace

// Shows the entry in its three forms, plays one real ball onto the target, then calls up the prize
// of each ring directly. Account fields are changed in place between the pictures, so each part
// depends on what the one before left there.
GALLERY_SET(luckyshot) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["luckyShot"]["tickets"] = 3; });
  game.Tap("HomePage/LuckyShot");
  game.WaitFor("LuckyShot/Entry/Frame");
  ShootAfter(game, 1, "luckyshot_free");

  // Taking away one way to pay brings out the next. With no free ticket the entry turns to the
  // three tickets of the record, and with those at 0 to the price. Each change is followed by
  // ShowLuckyShot, which shows the entry anew.
  Account::luckyshotFreeTicket = 0;
  Hud().ShowLuckyShot();
  ShootAfter(game, 1, "luckyshot_ticket");
  Account::luckyshotTicket = 0;
  Hud().ShowLuckyShot();
  ShootAfter(game, 1, "luckyshot_price");

  // The free ticket is given back because the ball below is started from the free entry's Play
  // button.
  Account::luckyshotFreeTicket = 1;
  Hud().ShowLuckyShot();
  game.Wait(0.3f);
  game.Tap("Free/Play");
  MatchPlayer player(game);
  player.WaitForTurn();
  ShootAfter(game, 0.5f, "luckyshot_ball");

  // A real ball, caught in flight and dropped on the bullseye: its ring blinks, and the prize follows.
  player.Pull(MatchPlayer::PlannedShot());
  player.LetGo();
  player.StopNeedle();
  GameManager& director = MatchPlayer::Director();
  // The ball is taken over only after its launch, and a little later still, so that it is caught
  // in flight and not on the tee.
  game.WaitUntil([&] { return director._player->IsShot; }, "the launch", 2);
  game.Wait(0.3f);
  // Halted before it is moved, or the speed of its flight would carry it off the target. From 2
  // above the goal it then drops onto it.
  director._playerBall->rigidBody->Halt();
  director._playerBall->node->SetPosition(director.shootOutStage->Goaltransform->Position() + kUp * 2.f);
  game.WaitUntil([&] { return director._GameStats == GameManager::GameState::Result; }, "the ball to rest", 60);
  ShootAfter(game, 0.45f, "luckyshot_target");
  game.WaitFor("LuckyShotReward/Collect", 10);
  ShootAfter(game, 1, "luckyshot_won");
  game.Tap("LuckyShotReward/Collect");
  // The reward has to be gone before the next turn is awaited.
  game.WaitUntil([&] { return !game.Sees("LuckyShotReward"); }, "the fly-out", 3);
  player.WaitForTurn();

  // Emptied first, so that nothing of the old prize stays beside the new type and number.
  Luckyshot::freeRewardList.at(2) = {};
  Luckyshot::freeRewardList.at(2).type = RewardType::Gold;
  Luckyshot::freeRewardList.at(2).num = 1250;
  for (const int ring : {1, 2, 3}) {
    Hud().ShowLuckyShotRewardPopUP(ring);
    ShootAfter(game, 1, fmt::format("luckyshot_prize_{}", ring));
    game.Tap("LuckyShotReward/Collect");
    // Taken on the last ring only, 0.7 seconds after Collect, while the prize is still on its way.
    // The wait below then lets it finish.
    if (ring == 3) ShootAfter(game, 0.7f, "luckyshot_fly_out");
    game.WaitUntil([&] { return !game.Sees("LuckyShotReward"); }, "the fly-out", 3);
  }
}
