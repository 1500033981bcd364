#pragma once
// What the display's source files share: the way to the director, and the few movements that its parts are made of.

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "foundation/TweenManager.h"
#include "foundation/qxJsonTable.h"
#include "play/director/GameManager.h"
#include "play/ui/UIManager.h"

namespace Display {

using State = GameManager::GameState;

inline constexpr float kOffStage = 2000;  // canvas units to the side

inline GameManager& Match() { return *GameManager::Instance; }
inline UIManager& Hud() { return *UIManager::Instance; }
inline bool IsPlaying() { return Match()._GameStats == State::Play; }
void Pause();
void Resume();  // only from a pause: a popup that closes late must not restart a hole or a match that is over

// Each takes over from whatever was moving the node.
void ScaleIn(Node* node, float from, float seconds, EaseType ease = EaseType::Linear);  // shows it, and ends at 1
void PopIn(Node* node, float seconds);                                                  // springs from nothing
void ShrinkAway(Node* node, float seconds, Node* thenHide = nullptr);                   // hides the node by default
void SlideIn(Node* node, float fromX, float toX, float seconds, EaseType ease = EaseType::Linear);
void SlideTo(Node* node, float x, float seconds, EaseType ease = EaseType::Linear, Action arrived = {});
void SlideAway(Node* node, float byX, float seconds, float delay = 0, Action gone = {});  // hidden, and put back

void Restart(Node* node);  // shows it afresh, so that its animation and its timer begin again

// Copies of a hidden icon burst from a canvas point and fly to a counter. No amount makes more than a hundred.
void FlyIcons(const Node* icon, int count, Vec3 from, const Node* counter);

inline std::string Counted(std::uint64_t amount) { return Format("{0:N0}", amount); }

void ShowPlayerPortrait(Image* image);
void ShowRivalPortrait(Image* image);

}  // namespace Display
