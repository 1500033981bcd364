#pragma once
// A value chosen along the node's width. It fills its image "Fill" and moves its node "Knob".

#include "engine/ui/Pointer.h"

class Image;

class Slider : public PointerListener {
 public:
  float min = 0, max = 1;
  float step = 0;  // 0 for any value
  bool interactable = true;
  Event onChange;  // hands over the value

  void Describe(Fields& fields) override;

  float GetValue() const { return value; }
  void SetValue(float newValue);  // a change raises onChange
  void SetValueQuietly(float newValue);

  void Bequeath(Inherited& state) const override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(bool) const override { return interactable; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  float value = 0;
  Handle<Image> fill;
  Handle<Node> knob;
};
