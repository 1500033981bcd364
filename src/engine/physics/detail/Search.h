#pragma once
// How a world's queries look for colliders: in its query tree, or, as a check on that tree, by trying every collider in
// turn. The tree is the one in use; a reset brings it back.

namespace Physics {

enum class Search { Tree, Scan };

void SetSearch(Search search);  // for every world

}  // namespace Physics
