#pragma once
// The loop's side of scene loading.

namespace Scenes {

void LoadRequested();  // at most one scene a frame; throws AssetError
void ForgetRequests();

}  // namespace Scenes
