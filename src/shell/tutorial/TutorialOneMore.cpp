// Waves a ribbon over the tutorial's extra chest for as long as its node is shown.

#include "engine/animation/Animator.h"

class TutorialOneMore : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(ribonAnimation).FIELD(premiumRibon); }

 protected:
  void OnEnable() override {
    premiumRibon->SetActive(true);
    ribonAnimation->Play();
  }

  void OnDisable() override {
    premiumRibon->SetActive(false);
    ribonAnimation->Stop();
  }

 private:
  Handle<Animator> ribonAnimation;
  Handle<Node> premiumRibon;
};

REGISTER_COMPONENT(TutorialOneMore);
