/*
 * Files draw actions under their pass and, for each frame, runs them pass by pass in the order
 * they were added.
 */
#include "engine/render/Frame.h"

#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"

namespace {

int drawCalls = 0;

std::array<std::vector<Action>, 3>& Passes() {
  // Built on first use, as On may run while other files' constants are still being initialised.
  static std::array<std::vector<Action>, 3> passes;
  return passes;
}

void BindView() {
  glBindFramebuffer(GL_FRAMEBUFFER, Window::Framebuffer());
  glViewport(Window::ViewOrigin().x, Window::ViewOrigin().y, Window::ViewSize().x, Window::ViewSize().y);
}

}  // namespace

void Gl::CountDrawCall() { ++drawCalls; }

bool Frame::On(Pass pass, Action draw) {
  Passes()[static_cast<int>(pass)].push_back(std::move(draw));
  return true;
}

void Frame::Draw() {
  if (!Window::IsOpen()) return;
  drawCalls = 0;
  BindView();
  glDisable(GL_SCISSOR_TEST);
  // A camera fills the view, and in software a needless clear costs half a millisecond.
  if (!Camera::Main() || Window::ViewOrigin() != glm::ivec2(0)) {
    glClearColor(0.05f, 0.09f, 0.17f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const std::vector<Action>& pass : Passes()) {
    for (const Action& draw : pass) {
      // An action may have bound another framebuffer, so the view is bound again before each one.
      BindView();
      draw();
    }
  }
}

int Frame::DrawCalls() { return drawCalls; }
