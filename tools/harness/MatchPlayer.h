#pragma once
// Plays the player's side of a match by dragging and tapping. It aims by the hole's plan, allows for the wind, and
// stops the needle in the middle, so that a shot drops unless it is meant to miss.

#include <optional>

#include "harness/Game.h"
#include "play/Common.h"
#include "play/shot/AccuracyController.h"

class GameManager;

// The numbers are those of the stored setting "GameType".
enum class MatchMode { Stadium = 0, Championship = 2, Tour = 3, LuckyShot = 4 };

// Signs up a player who is past the tutorial, pays the entry, and goes from the lobby straight to the play scene.
// `number` is the stadium or the tour; `beforeScene` may change what the lobby has handed over.
void EnterMatch(Game& game, MatchMode mode, int number = 1, const std::function<void()>& beforeScene = {});

// Before a process's first match: the computer rival plays these qualities ("Bad", "Good", "Best") on every hole.
void ScriptRival(const std::vector<std::string>& qualities);

class MatchPlayer {
 public:
  static constexpr AIDataValue kDuff{.angle = 285, .power = 1400};  // pops up and falls well short

  explicit MatchPlayer(Game& game) : game(game) {}

  static GameManager& Director();
  static bool CanShoot();
  static AIDataValue PlannedShot(int step = 0);  // of the hole, or at the shoot-out's or lucky shot's target

  // A shot, move by move.
  void WaitForTurn();
  void Pull(AIDataValue shot);  // and keeps holding
  void LetGo();                 // until the needle sweeps
  void StopNeedle();            // in the middle
  void StopNeedleIn(AccuracyController::AccZone zone);
  void WaitForRest();  // until the next shot can be played, or the player's hole is over

  void Shoot(AIDataValue shot);
  void Miss() { Shoot(kDuff); }
  void HoleOut(int missesFirst = 0);  // on a hole whose pieces move, also in step with them
  void WaitForNextHole();             // or the shoot-out, or the end of the match
  void PlayToResult();                // holes out everywhere, and shoots at a shoot-out's target
  void WaitForResult();               // until the result waits for a tap
  void LeaveResult();                 // taps through the rewards, back to the lobby

 private:
  void DismissHelp();
  void TapNeedle();
  void ShootInStep(AIDataValue shot);

  Game& game;
};
