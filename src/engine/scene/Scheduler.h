#pragma once
// Runs the components' routines.

#include "engine/scene/Component.h"

namespace Scheduler {

enum class Moment { Frame, EndOfFrame };

RoutineId Start(Component& owner, Routine routine);
void Stop(RoutineId id);
void StopAllOf(const Component& owner);
void Resume(Moment moment);

}  // namespace Scheduler
