#pragma once
// A flip-book that loops, and starts over each time it is enabled.

#include "engine/ui/Image.h"

class ImageChangeAni : public Component {
 public:
  Handle<Image> image;
  std::vector<Sprite> sprites;
  float frametime = 0.3f;  // seconds

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { Start(Flip()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Flip();
};
