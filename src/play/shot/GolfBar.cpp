/*
 * Keeps one club node at a time: Show removes the old one before making the next, and skips a club
 * that is already shown.
 */
#include "play/shot/GolfBar.h"

REGISTER_COMPONENT(GolfBar);

void GolfBar::Describe(Fields& fields) { fields.FIELD(golfsticks).FIELD(index).Optional("shownClub", shown); }

void GolfBar::OnCreate() { Show(index); }

void GolfBar::Show(int club) {
  if (shown && club == index) return;
  index = club;
  if (golfsticks.empty()) return;
  if (shown) {
    shown->SetActive(false);
    shown->Destroy();
  }
  shown = golfsticks[std::clamp(club, 0, static_cast<int>(golfsticks.size()) - 1)].Instantiate(node);
}
