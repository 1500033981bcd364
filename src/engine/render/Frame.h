#pragma once
// Draws the game: the cameras' views of the world, then the screens over them.

#include "engine/core/Handle.h"

namespace Frame {

// In this order. Each finds the window's framebuffer bound and the viewport on the view, and sets all other GL state
// that it needs. The screens are gathered before the world is drawn, so that the world can leave out what they cover.
enum class Pass { GatherScreens, World, Screens };

bool On(Pass pass, Action draw);  // returns a value so that it can initialise a constant

void Draw();      // nothing while no window is open
int DrawCalls();  // of the last frame

}  // namespace Frame
