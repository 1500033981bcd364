/*
 * Times the same drawing 120 times over and reports the median, once for a bare quad and once for
 * a whole scene. The first figure is a floor to read the second against.
 */
#include "bench/Bench.h"
#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "harness/Studio.h"

namespace {

constexpr int kFrames = 120;

double MedianFrame(const Action& draw) {
  std::vector<double> samples;
  for (int i = 0; i < kFrames; ++i) {
    samples.push_back(Bench::Milliseconds([&] {
      draw();
      Window::Finish();
    }));
  }
  // The median keeps a few slow frames, such as the first ones, from moving the figure.
  return Bench::Percentile(samples, 50);
}

}  // namespace

// The least that a frame can cost here: one flat quad over the whole view.
BENCH(floor, "frame_floor_ms") {
  Studio studio;
  // The corners come from the vertex number alone: 0 to 3 give (-1,-1), (1,-1), (-1,1) and (1,1),
  // so no vertex buffer is needed.
  glUseProgram(
      Gl::Link("void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0); }",
               "out vec4 color; void main() { color = vec4(0.2, 0.6, 0.9, 1.0); }"));
  glViewport(0, 0, Window::ViewSize().x, Window::ViewSize().y);
  Bench::Report("frame_floor_ms", MedianFrame([] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); }), "ms");
}

BENCH(diorama, "diorama_frame_ms") {
  Studio studio;
  Template::Load("Diorama").Instantiate();
  const double median = MedianFrame([] {
    Loop::Step(1.f / 60);
    Frame::Draw();
  });
  Bench::Report("diorama_frame_ms", median, "ms");
}
