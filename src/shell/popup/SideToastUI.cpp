/*
 * Slides a toast in from one side, lets it rest at its place, slides it out and switches its node
 * off. Activating the node is what starts the run, and since the last step deactivates it, the
 * same node can be shown again. The direction picks a pair of unit vectors that give both
 * off-screen ends.
 */
#include "shell/popup/SideToastUI.h"

#include "foundation/TweenManager.h"

REGISTER_COMPONENT(SideToastUI);

namespace {

constexpr float kOffScreen = 2000;  // canvas units

struct Route {
  Vec2 entersFrom, leavesTowards;
};

// By Direction.
const Route kRoutes[] = {{{-1, 0}, {1, 0}}, {{-1, 0}, {-1, 0}}, {{1, 0}, {-1, 0}}, {{1, 0}, {1, 0}},
                         {{0, -1}, {0, 1}}, {{0, -1}, {0, -1}}, {{0, 1}, {0, -1}}, {{0, 1}, {0, 1}}};

}  // namespace

// The names must keep the order of the enum and of kRoutes, since both tables go by the same
// numbers.
std::span<const char* const> EnumNames(SideToastUI::Direction) {
  static constexpr const char* kNames[] = {"LeftToRight", "LeftToLeft", "RightToLeft", "RightToRight",
                                           "UpToDown",    "UpToUp",     "DownToUp",    "DownToDown"};
  return kNames;
}

void SideToastUI::Describe(Fields& fields) { fields.FIELD(m_ftime).FIELD(m_DelayValue).FIELD(direction); }

// Taken once, before the first slide moves the node. Read in OnEnable, it could pick up an
// off-screen position as the resting place.
void SideToastUI::OnCreate() { _originPos = node->LocalPosition(); }

void SideToastUI::OnEnable() {
  const Route& route = kRoutes[static_cast<int>(direction)];
  // For LeftToRight and a resting x of 100, the toast starts at -1900 and leaves towards 2100.
  const Vec3 exit = _originPos + Vec3(route.leavesTowards * kOffScreen, 0);
  const Action leave = Guard([this, exit] {
    TweenManager::GetSharedInstance()->PositionEaseDelay(node, EaseType::Linear, exit, m_ftime, m_DelayValue, true,
                                                         false, Guard([this] { SetActive(false); }));
  });
  TweenManager* tweens = TweenManager::GetSharedInstance();
  // Clears what an earlier showing may have left running, before the node is put at its starting
  // point.
  tweens->RemoveEaseStop(node);
  node->SetLocalPosition(_originPos + Vec3(route.entersFrom * kOffScreen, 0));
  // The leaving slide is handed over as the closing action, so m_DelayValue counts from the
  // arrival and is the time at rest.
  tweens->PositionEase(node, EaseType::Linear, _originPos, m_ftime, true, false, leave);
}
