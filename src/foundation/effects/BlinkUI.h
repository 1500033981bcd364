#pragma once
// Fades a group out and in, for ever.

#include "engine/ui/Widget.h"

class BlinkUI : public Component {
 public:
  Handle<CanvasGroup> m_canvasGroup;  // this node's, unless a file names another
  float m_ftime = 3;                  // seconds for each fade
  bool bIsdirection = true;           // begin by fading out
  float m_firstvalue = 1;             // the alpha on being enabled

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  float m_fdurationTime = 0;
  bool isdirection = true;
};
