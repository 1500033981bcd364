#pragma once
// The tool's two jobs, on one file of assets/StagePrefabs/ at a time. A broken file throws AssetError.

#include "course/Route.h"

Report Solve(const std::string& name, bool showMap);
Report Check(const std::string& name);

// The parts of them that are for shoot-out and lucky-shot maps.
Plan SolveShootOut(Range& range);
Report CheckShootOut(Range& range, const Plan& plan);

// What keeps a map of the lucky shot's table from being played there, or nothing.
std::string LuckyShotMapFault(const Range& range);
