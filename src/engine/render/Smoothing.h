#pragma once
// Smooths the stairs along a finished picture's edges on the processor. A software renderer takes several times as
// long to multisample, because that costs in every pixel, and this only where there is an edge.

#include <cstdint>
#include <span>

namespace Render {

// Four bytes each, premultiplied. The picture is shared out in `bands` of rows and of columns over the workers (0: as
// many as suit them; 1: all on this thread), and comes out the same however it is cut.
void SmoothEdges(std::span<std::uint32_t> pixels, int width, int bands = 0);

}  // namespace Render
