#pragma once
// The one pointer (the mouse or the first finger) and the keys, as they stand for this frame.
// Positions are pixels of the game's view, from its lower left corner.

#include <string>

#include "engine/core/Math.h"

namespace Input {

enum class Key { Enter, Erase, P };

Vec2 Pointer();
bool IsHeld();
bool WasPressed();
bool WasReleased();
float Wheel();  // notches, away from the player
bool WasKeyPressed(Key key);
const std::string& TypedText();  // UTF-8

// From the window, or from a test. A press and its release never fall into the same frame.
void FeedMove(Vec2 position);
void FeedPress(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(const std::string& text);

void BeginFrame();  // for the loop

}  // namespace Input
