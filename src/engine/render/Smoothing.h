#pragma once
// Smooths the stairs along a finished picture's edges on the processor. A software renderer takes several times as
// long to multisample, because that costs in every pixel, and this only where there is an edge.

#include <cstdint>
#include <span>

namespace Render {

void SmoothEdges(std::span<std::uint32_t> pixels, int width);  // four bytes each, premultiplied

}  // namespace Render
