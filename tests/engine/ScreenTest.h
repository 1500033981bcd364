/*
 * Show makes a canvas from JSON and keeps it in `screen`, and the static helpers feed it a finger,
 * running frames after each event so that the next one meets a settled state.
 */
#pragma once
// A canvas, and a finger that works in canvas units.

#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "support/SceneTest.h"

class ScreenTest : public SceneTest {
 protected:
  void Show(const std::string& children) {
    screen = Make(R"({ "Canvas": {}, "children": [)" + children + "] }");
    NextFrames();
  }

  static void Press(Vec2 point) {
    Input::FeedPress(Canvas::ToScreen(point));
    NextFrames();
  }
  static void Release(Vec2 point) {
    Input::FeedRelease(Canvas::ToScreen(point));
    NextFrames();
  }
  static void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  static void Drag(Vec2 from, Vec2 to, int restingFrames = 0) {
    constexpr int kSteps = 10;
    Press(from);
    for (int step = 1; step <= kSteps; ++step) {
      // The tenth step lands on `to`, so the release adds no further movement.
      Input::FeedMove(Canvas::ToScreen(from + (to - from) * static_cast<float>(step) / float{kSteps}));
      NextFrames();
    }
    // The finger is still down here, so a drag can come to rest before it lets go.
    NextFrames(restingFrames);
    Release(to);
  }

  Vec2 PlaceOf(std::string_view path) const { return screen->Find(path)->Position(); }

  Handle<Node> screen;
};
