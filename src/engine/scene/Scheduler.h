#pragma once
// Runs the components' routines.

#include "engine/scene/Component.h"

namespace Scheduler {

enum class Moment { Frame, EndOfFrame };

RoutineId Start(Component& owner, Routine routine, Action ifCut = {});
void Stop(RoutineId id);
void StopAllOf(const Component& owner);
// Ends the routines of an owner whose node is going, and sets aside what they still owe for RunOwed.
void CutAllOf(Component& owner);
void RunOwed();  // while the owners still stand
void Resume(Moment moment);

}  // namespace Scheduler
