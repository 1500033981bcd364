#pragma once
// One frame of the game without its drawing, and the places where the engine's systems join it.

#include "engine/core/Handle.h"

namespace Loop {

// In the order of a frame.
enum class Phase {
  Begin,      // replies and input arrive; then scenes load and new components start
  FixedStep,  // after the components' OnFixedStep, as many times as the clock asks
  Animate,    // after OnFrame and the routines
  Layout,     // after OnLateFrame
  End,        // after the deferred destruction
  Reset,      // not part of a frame: a system forgets its state, see Reset()
};

void Step(float realSeconds);
void Run(float seconds, float frameSeconds = 1.f / 60);  // that much time, as fast as it goes
float FixedStepProgress();  // how far the clock is towards the next fixed step, from 0 to 1

// For good. It returns a value so that a system can join from a constant's initialiser.
bool On(Phase phase, Action action);

void SetPaused(bool paused);  // tells the components
void Quit();                  // asks the main loop to end
bool IsQuitting();
void Reset();  // destroys every node, the kept ones too

// Calls into the game on the engine's behalf: an exception is logged as an error, and the frame goes on.
void Shield(const Action& action);

}  // namespace Loop
