/*
 * Turns events fed at any moment into a state that holds still for a frame. Pointer events queue
 * in `waiting`, and BeginFrame plays them until a press or release takes effect; wheel, keys and
 * text gather in `coming` and become `now` in one go. The getters therefore change only at
 * BeginFrame or a reset.
 */
#include "engine/platform/Input.h"

#include <deque>

#include "engine/scene/Loop.h"

namespace Input {
namespace {

struct PointerEvent {
  enum class Kind { Move, Press, Release } kind;
  Vec2 position;
};

// What lasts for one frame.
struct Happenings {
  bool pressed = false, released = false;
  float wheel = 0;
  unsigned keys = 0;
  std::string text;
};

std::deque<PointerEvent> waiting;
Happenings now, coming;
Vec2 pointer;
bool held = false;

const bool kResets = Loop::On(Loop::Phase::Reset, [] {
  waiting.clear();
  now = coming = {};
  held = false;
});

}  // namespace

Vec2 Pointer() { return pointer; }
bool IsHeld() { return held; }
bool WasPressed() { return now.pressed; }
bool WasReleased() { return now.released; }
float Wheel() { return now.wheel; }
bool WasKeyPressed(Key key) { return now.keys & 1u << static_cast<int>(key); }
const std::string& TypedText() { return now.text; }

void FeedMove(Vec2 position) { waiting.push_back({PointerEvent::Kind::Move, position}); }
void FeedPress(Vec2 position) { waiting.push_back({PointerEvent::Kind::Press, position}); }
void FeedRelease(Vec2 position) { waiting.push_back({PointerEvent::Kind::Release, position}); }
void FeedWheel(float notches) { coming.wheel += notches; }
void FeedKey(Key key) { coming.keys |= 1u << static_cast<int>(key); }
void FeedText(const std::string& text) { coming.text += text; }

// A frame ends at a press or a release, so that the game sees each where it happened.
void BeginFrame() {
  now = std::exchange(coming, {});
  while (!waiting.empty() && !now.pressed && !now.released) {
    const PointerEvent event = waiting.front();
    waiting.pop_front();
    pointer = event.position;
    // A press while held, or a release while not held, only moves the pointer, and the loop goes
    // on. With Move, Press, Release waiting, one frame takes the first two and the next takes the
    // Release.
    now.pressed = event.kind == PointerEvent::Kind::Press && !held;
    now.released = event.kind == PointerEvent::Kind::Release && held;
    if (now.pressed || now.released) held = now.pressed;
  }
}

}  // namespace Input
