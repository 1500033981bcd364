/*
 * Fills the standings and runs their passage across the screen. Names, title and scores are set by
 * calls that do not open the board; Show then slides it in from the left, lets it rest and sends
 * it out the same way. The resting place is read once, at creation, and every passage is measured
 * from it, so a board that is shown again halfway through still comes to rest correctly.
 */
#include "play/ui/GameScoreBoard.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(GameScoreBoard);

namespace {

constexpr float kSlideSeconds = 0.3f, kRestSeconds = 2;

}  // namespace

void GameScoreBoard::Describe(Fields& fields) {
  fields.FIELD(title).FIELD(playerName).FIELD(playerScore).FIELD(playerPortrait).FIELD(playerLeads);
  fields.FIELD(rivalName).FIELD(rivalScore).FIELD(rivalPortrait).FIELD(rivalLeads);
}

void GameScoreBoard::OnCreate() { originPos = node->LocalPosition(); }

void GameScoreBoard::SetName(const std::string& player, const std::string& rival) {
  playerName->SetPlainText(player);
  rivalName->SetPlainText(rival);
}

void GameScoreBoard::SetTitle(int hole) {
  title->SetText(Format("{0} {1}/{2}", Localized("Ingame_Lang", "HOLE"), hole, Common::kMatchHoles));
}

void GameScoreBoard::SetScore(int playerTotal, int rivalTotal) {
  playerScore->SetText(playerTotal);
  rivalScore->SetText(rivalTotal);
  // Fewer strokes lead: 3 against 4 marks the player, and a tie marks neither.
  playerLeads->SetActive(playerTotal < rivalTotal);
  rivalLeads->SetActive(rivalTotal < playerTotal);
}

void GameScoreBoard::Show() {
  SetActive(true);
  node->SetLocalPosition(originPos - kRight * kOffStage);
  SlideTo(node, originPos.x, kSlideSeconds, EaseType::Linear,
          Guard([this] { SlideAway(node, -kOffStage, kSlideSeconds, kRestSeconds); }));
  GameSoundController::PlayEffect("swipe");
}
