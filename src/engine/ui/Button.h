#pragma once
// Makes its node's rectangle a control. It sinks under the finger, and turns grey with all that is on it while it is
// not interactable. Neither touches the node's pose or colours, so tweens are free to.

#include "engine/ui/Pointer.h"

class Button : public PointerListener {
 public:
  Event onTap;
  bool interactable = true;
  bool greys = true;
  bool sinks = true;

  void Describe(Fields& fields) override;

  void Bequeath(Inherited& state) const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerTap(const PointerEvent&) override;

 protected:
  virtual void Use() {}  // on a tap, before onTap

 private:
  float Depth() const;
  void SetPressed(bool value);

  bool pressed = false;
  float depthAtChange = 0;
  double changeTime = 0;
};
