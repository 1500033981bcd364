#pragma once
// The loop's side of scene loading.

namespace Scenes {

void LoadRequested();  // at most one scene a frame; throws AssetError
void ForgetRequests();
void WaitForReading();  // of the loads in the background, for a clock that runs faster than the disk

}  // namespace Scenes
