/*
 * Measures what the interface costs to draw: the draw calls of a crowded screen of sprites and
 * mixed scripts, then the frame times of a sheet, and of a popup opened over that sheet. The order
 * matters, since the sheet stays up while the popup is timed.
 */
#include "bench/Bench.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "harness/Studio.h"

namespace {

constexpr const char* kMixedScreen =
    R"({ "Canvas": {}, "children": [ { "template": "Page", "Grid": { "columns": 10 }, "children": [
  { "repeat": 125, "size": [108, 140], "Image": { "sprite": "kit/card_${i % 5 + 1}" }, "children": [
    { "template": "Icon", "sprite": "icon/mission_${i % 5 + 1}", "size": 70 },
    { "template": "Label", "style": "Small", "text": "${i * 37}", "position": [0, -40] },
    { "template": "Label", "style": "Caption", "text": "=i % 2 ? 'Мяч' : '골프'", "position": [0, 44] } ] } ] } ] })";

void WholeFrame() {
  Loop::Step(1.f / 60);
  Frame::Draw();
  Window::Finish();
}

// The median of 60 frames, so a few slow ones, such as the first after a change, hardly move it.
double UsualFrame() {
  std::vector<double> frames(60);
  for (double& frame : frames) frame = Bench::Milliseconds(WholeFrame);
  return Bench::Percentile(frames, 50);
}

}  // namespace

BENCH(screens, "ui_draw_calls", "ui_sheet_frame_ms", "ui_popup_first_frame_ms", "ui_popup_frame_ms") {
  Studio studio;
  Node* mixed = Template::FromText(kMixedScreen).Instantiate();
  // The draw calls are read only after a second whole frame has been drawn.
  for (int frame = 0; frame < 2; ++frame) WholeFrame();
  Bench::Report("ui_draw_calls", Frame::DrawCalls(), "calls");
  mixed->Destroy();

  Template::Load("KitSheet").Instantiate();
  // Built inactive, so the first-frame figure covers showing the popup but not instantiating it.
  Node* popup = Template::Load("KitPopup").InstantiateInactive();
  Bench::Report("ui_sheet_frame_ms", UsualFrame(), "ms");
  popup->SetActive(true);
  Bench::Report("ui_popup_first_frame_ms", Bench::Milliseconds(WholeFrame), "ms");
  Bench::Report("ui_popup_frame_ms", UsualFrame(), "ms");
}
