#pragma once
// Opens and closes the popup that is its node. In the lobby an open popup holds the hub's black background, and an
// animated close runs the home page's chain of popups. There is no stack: only the popup opened last is on record.

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"

class PopUpController : public Component {
 public:
  static inline Handle<PopUpController> curOpenPopup;
  static Handle<PopUpController> Of(const Component* content);  // the popup that a component is on, or in

  Action cb;  // runs after an animated close; set it just before closing

  void Describe(Fields& fields) override;

  void OpenPopup(Action callback = {});
  void ClosePopup();
  void ClosePopup2();           // silent; it stays on record, and the chain does not run
  void ClosePopupImmediatly();  // no callback and no chain

  bool IsClosing() const { return static_cast<bool>(afterClosing); }  // it takes no taps, and no second close
  bool HoldsBackground() const { return holdsBackground; }

 protected:
  void OnDisable() override;

 private:
  void Shrink(Action afterwards);
  void FinishClosing();
  void Settle();
  void HoldBackground(bool hold);
  void RunCallback();

  Handle<Node> ownBackground;  // for a scene without a hub
  Tween motion;
  Tween tapGuard;  // until it ends, the popup takes no taps
  Action afterClosing;
  bool holdsBackground = false;
};
