// What the player hears: each sound of the lobby and of a match at its moment, from the scene's own list of sounds.
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/Audio.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "harness/Matchmaking.h"
#include "shell/popup/PopUpController.h"

namespace {

using testing::IsSupersetOf;

// The keys heard since it last was asked.
class Ears {
 public:
  Ears() {
    Audio::EffectPlayed().Connect([this](const std::string& key, float) { heard.insert(key); });
  }
  ~Ears() { Audio::EffectPlayed().Clear(); }
  std::set<std::string> Heard() { return std::exchange(heard, {}); }

 private:
  std::set<std::string> heard;
};

TEST(Hearing, TheLobbyAndAMatchSoundAtTheirMoments) {
  Game game;
  Lobby::EnterAsRegular(game);
  Ears ears;

  game.Tap("HomePage/Profile");
  game.Tap(PopUpController::curOpenPopup->node->name + "/Close");
  game.Wait(0.5f);
  EXPECT_THAT(ears.Heard(), IsSupersetOf({"btn_x"}));

  // The crowd greets the match as its scene starts.
  Matchmaking::TapPlay(game);
  game.WaitForScene("GameScene");
  EXPECT_THAT(ears.Heard(), IsSupersetOf({"btn_normal", "match_found", "humangroup"}));

  MatchPlayer player(game);
  player.WaitForTurn();
  EXPECT_THAT(ears.Heard(), IsSupersetOf({"readyswing", "ready"}));
  player.HoleOut();
  EXPECT_THAT(ears.Heard(), IsSupersetOf({"controllerstop", "swing", "inhole"}));
  player.WaitForNextHole();
  EXPECT_THAT(ears.Heard(), IsSupersetOf({"joy", "humangroup"}));

  player.PlayToResult();
  player.WaitForResult();
  const std::set<std::string> result = ears.Heard();
  EXPECT_THAT(result, IsSupersetOf({"humangroup", "winner"}));
}

}  // namespace
