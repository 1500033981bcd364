#pragma once
// A notice that springs up whenever its node is shown, stays a while, fades and hides itself.

#include "engine/ui/Widget.h"

class ToastUI : public Component {
 public:
  Handle<CanvasGroup> m_canvasGroup;  // its own node's, unless the file names another
  float m_ftime = 3;                  // seconds of the fade, and of the rise
  float m_DelayValue = 0;             // seconds before the fade
  float m_firstvalue = 1;             // its alpha when shown
  bool isup = false;
  bool isFadeOut = true;

  void Describe(Fields& fields) override;
  void ShowToast();  // from the start, even if it is showing

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Vec3 _originScale{1}, _originPos{0};
  float m_fdurationTime = 0;
};
