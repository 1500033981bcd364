/*
 * Carries out the display's shared movements through one tween manager. The entrances put a node
 * at its start, show it and hand it to a tween, and each tweened movement first drops the tween
 * that the node already has, so that two never pull at it at once. Pause and Resume work on the
 * match state, and the portrait calls choose what an image shows.
 */
#include "play/ui/Display.h"

#include "data/Account.h"
#include "foundation/effects/RandomGemEffect.h"
#include "net/match/PVPManager.h"
#include "shell/hub/LobbySprites.h"

namespace Display {

namespace {

constexpr int kMostFlyingIcons = 100;

TweenManager& Tweens() { return *TweenManager::GetSharedInstance(); }

Vec3 AtX(const Node* node, float x) { return {x, node->LocalPosition().y, node->LocalPosition().z}; }

}  // namespace

void Pause() {
  // Any state but Play is left as it is; otherwise a hole that is over could become a pause, which
  // Resume would then turn into Play.
  if (IsPlaying()) Match()._GameStats = State::Pause;
}

void Resume() {
  if (Match()._GameStats == State::Pause) Match()._GameStats = State::Play;
}

void ScaleIn(Node* node, float from, float seconds, EaseType ease) {
  Tweens().RemoveEaseStop(node);
  node->SetLocalScale(from);
  node->SetActive(true);
  Tweens().ScaleEase(node, ease, Vec3(1), seconds);
}

void PopIn(Node* node, float seconds) { ScaleIn(node, 0, seconds, EaseType::EaseOutBack); }

void ShrinkAway(Node* node, float seconds, Node* thenHide) {
  // Only the hiding waits for the tween's end. The shrunk node keeps its scale of 0, so it needs a
  // new scale before it can be seen again, which ScaleIn gives it.
  Node* hidden = thenHide ? thenHide : node;
  Tweens().RemoveEaseStop(node);
  Tweens().ScaleEase(node, EaseType::Linear, Vec3(0), seconds, Guarded(hidden, [hidden] { hidden->SetActive(false); }));
}

void SlideIn(Node* node, float fromX, float toX, float seconds, EaseType ease) {
  node->SetLocalPosition(AtX(node, fromX));
  node->SetActive(true);
  SlideTo(node, toX, seconds, ease);
}

void SlideTo(Node* node, float x, float seconds, EaseType ease, Action arrived) {
  Tweens().RemoveEaseStop(node);
  Tweens().PositionEase(node, ease, AtX(node, x), seconds, true, false, std::move(arrived));
}

void SlideAway(Node* node, float byX, float seconds, float delay, Action gone) {
  // The place at the time of the call is kept, because the node returns to it once it is hidden.
  // From x 100 with a byX of -2000 it travels to -1900, vanishes, and stands at 100 again.
  const Vec3 home = node->LocalPosition();
  const Action putBack = [node, home] {
    node->SetActive(false);
    node->SetLocalPosition(home);
  };
  Tweens().RemoveEaseStop(node);
  Tweens().PositionEaseDelay(node, EaseType::Linear, AtX(node, home.x + byX), seconds, delay, true, false,
                             Combine(putBack, std::move(gone)));
}

void Restart(Node* node) {
  // A node that is already active would not start afresh from being switched on alone.
  node->SetActive(false);
  node->SetActive(true);
}

void FlyIcons(const Node* icon, int count, Vec3 from, const Node* counter) {
  // A count of 250 makes 100 copies, and zero or less makes none.
  for (int i = 0; i < std::min(count, kMostFlyingIcons); ++i) {
    Node* copy = icon->Clone(from, kNoRotation, icon->Parent());
    copy->SetActive(true);
    copy->Get<RandomGemEffect>()->Show(counter->Position());
  }
}

void ShowPlayerPortrait(Image* image) {
  LobbySprites::SetProfileThum(image, OV::Data::Account::profileThum, OV::Data::Account::facebookId);
}

// A rival whose card names no picture, as the tutorial's does, shows the face of the golfer it plays first, so that
// it never wears the player's own guest picture.
void ShowRivalPortrait(Image* image) {
  // This comes first so that the image is set even if there is no link, or if the card names
  // neither a picture nor a golfer.
  LobbySprites::SetProfileThum(image, 0, {});
  const Handle<PVPManager> link = PVPManager::Instance();
  if (!link) return;
  const PvPPlayerData& card = link->rivalData;
  if (!card.thumId.empty()) return LobbySprites::SetProfileThum(image, card.thumId);
  // The shift by one keeps golfer 0 apart from the 0 passed above: it asks for picture 1.
  if (!card.characterId.empty()) LobbySprites::SetProfileThum(image, card.characterId.front() + 1, {});
}

}  // namespace Display
