// A match as it is played, from the camera's flight in to the result.
#include "gallery/Gallery.h"
#include "harness/MatchPlayer.h"
#include "play/director/GameManager.h"
#include "play/ui/UIManager.h"

namespace {

using State = GameManager::GameState;

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// The rival's script is set before the match is entered, so that it is in place when play starts.
void EnterAgainstTheBest(Game& game) {
  ScriptRival({"Best"});
  EnterMatch(game, MatchMode::Stadium);
}

}  // namespace

// One match against the usual rival, shot at each stage of the first ball and then played through
// to its result. The short waits count from the action just above them, such as letting go or
// stopping the needle.
GALLERY_SET(match) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Stadium);
  MatchPlayer player(game);
  ShootAfter(game, 1.2f, "match_intro");
  player.WaitForTurn();
  game.Wait(2);
  // A pull the wrong way, let go: the pad shows where a pull shoots, and says why this one did not.
  const Vec2 pad(UIManager::Instance->_slingShotBoard->Position());
  // A pull by hand and not through MatchPlayer, as it has to go the wrong way: 240 across and -240
  // along y, measured from the middle of the pad.
  game.Press(pad);
  game.MoveTo(pad + Vec2(240, -240));
  game.Release();
  ShootAfter(game, 0.4f, "match_pull_hint");
  // Lets the hint pass before the proper pull begins.
  game.Wait(2.5f);
  player.Pull(MatchPlayer::PlannedShot());
  ShootAfter(game, 0.3f, "match_aim");
  player.LetGo();
  ShootAfter(game, 0.6f, "match_gauge");
  player.StopNeedle();
  ShootAfter(game, 1.6f, "match_flight");
  // The two pictures below count from the ball's rest and not from the launch, at 0.8 and 2.8
  // seconds, so a longer flight does not shift them.
  player.WaitForRest();
  ShootAfter(game, 0.8f, "match_hole_in");
  ShootAfter(game, 2, "match_cheer");
  // The score board follows the end of the hole, so its wait starts once the state has left Play.
  game.WaitUntil([] { return MatchPlayer::Director()._GameStats != State::Play; }, "the hole to end", 90);
  ShootAfter(game, 2.5f, "match_score_board");
  player.WaitForTurn();
  player.PlayToResult();
  player.WaitForResult();
  ShootAfter(game, 1.5f, "match_result");
}

GALLERY_SET(shootout) {
  Game game({.window = true});
  EnterAgainstTheBest(game);
  GameManager& director = MatchPlayer::Director();
  MatchPlayer player(game);
  // The shoot-out needs a match that ends level. The player therefore holes out on every hole
  // against the rival scripted as Best, until the director reports the shoot-out.
  while (!director.IsShootOut) {
    player.HoleOut();
    game.WaitUntil([&] { return director._GameStats != State::Play; }, "the hole to end", 90);
    // Either outcome ends this wait. After the last hole the shoot-out comes instead of another
    // turn, and waiting for CanShoot alone would miss it.
    game.WaitUntil([&] { return director.IsShootOut || MatchPlayer::CanShoot(); }, "the next hole");
  }
  ShootAfter(game, 8.5f, "shootout_rules");
  player.WaitForTurn();
  game.Wait(2);
  player.Pull(MatchPlayer::PlannedShot());
  ShootAfter(game, 0.3f, "shootout_aim");
  player.LetGo();
  player.StopNeedle();
  ShootAfter(game, 5, "shootout_distances");
  player.WaitForResult();
  ShootAfter(game, 1.5f, "shootout_result");
}

// A match that cannot be won any more, given up on the last hole: the result shows the totals of the boards.
GALLERY_SET(giveup) {
  Game game({.window = true});
  EnterAgainstTheBest(game);
  GameManager& director = MatchPlayer::Director();
  MatchPlayer player(game);
  player.WaitForTurn();
  // Loses every hole but the last, missing until the player is finished on each, so the match is
  // out of reach when the last one starts.
  for (int hole = 0; hole < Common::kMatchHoles - 1; ++hole) {
    while (!director.isPlayerFinish) player.Miss();
    player.WaitForNextHole();
  }
  // A single miss on the last hole is enough to bring up the offer to give up.
  player.Miss();
  game.WaitFor("Surrender/Quit");
  ShootAfter(game, 0.5f, "giveup_offer");
  game.Tap("Surrender/Quit");
  player.WaitForResult();
  ShootAfter(game, 0.5f, "giveup_result");
}

// A fresh account without edits goes straight into the match scene, where the hand shows how to
// pull.
GALLERY_SET(tutorial) {
  Game game({.window = true});
  game.SignUp("Newcomer");
  game.BootInto("GameScene");
  MatchPlayer player(game);
  player.WaitForTurn();
  ShootAfter(game, 2, "tutorial_guide");
  const Node* finger = game.Find("HandGuide/Finger");
  // The picture depends on where the hand is and not on the time: it is taken as soon as x lies
  // between -180 and -100, say at -140. Any step between this wait and the shot would let the hand
  // move on.
  game.WaitUntil([finger] { return finger->AnchoredPosition().x < -100 && finger->AnchoredPosition().x > -180; },
                 "the hand halfway down its pull", 3);
  Gallery::Shoot("tutorial_guide_pull");
  player.Pull(MatchPlayer::PlannedShot());
  player.LetGo();
  ShootAfter(game, 0.6f, "tutorial_gauge");
}
