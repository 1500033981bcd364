// Eases its node in each time that it is shown: it fades up, slides to its place, or both. However its motion is cut
// short, the node ends at its place and shown: every tween stops before a scene change, and the store's and sign-in's
// sheets outlive one, which would otherwise stay half-way in with their buttons below the screen's edge.

#include "engine/animation/Tween.h"
#include "engine/ui/Widget.h"

class Entrance : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(delay).FIELD(seconds).FIELD(from).FIELD(fades); }

 protected:
  void OnCreate() override { place = node->AnchoredPosition(); }

  void OnEnable() override {
    arriving = true;
    motion.Kill();
    motion = Tween::Sequence(this);
    if (fades) {
      (node->Get<CanvasGroup>() ? node->Get<CanvasGroup>() : node->Add<CanvasGroup>())->alpha = 0;
      motion.Insert(delay, Tween::Fade(node, 1, seconds));
    }
    if (from != Vec2(0)) {
      node->SetAnchoredPosition(place + from);
      motion.Insert(delay, Tween::AnchoredMove(node, place, seconds).Eased(Ease::OutCubic));
    }
  }

  // Whoever stopped it to move the node themselves keeps it.
  void OnLateFrame() override {
    if (!arriving || motion.IsPlaying()) return;
    arriving = false;
    if (Tween::IsPlayingOn(node)) return;
    if (fades) node->Get<CanvasGroup>()->alpha = 1;
    if (from != Vec2(0)) node->SetAnchoredPosition(place);
  }

 private:
  float delay = 0, seconds = 0.2f;
  Vec2 from{0};  // canvas units from its place
  bool fades = true;
  Vec2 place{0};
  Tween motion;
  bool arriving = false;
};

REGISTER_COMPONENT(Entrance);
