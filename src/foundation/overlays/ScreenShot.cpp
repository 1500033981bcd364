/*
 * Waits for a key press while the window is open, then captures and saves the picture in a
 * routine.
 */
#include "foundation/overlays/ScreenShot.h"

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "foundation/Dates.h"

REGISTER_COMPONENT(ScreenShot);

constexpr int kEnlargement = 2;

void ScreenShot::OnFrame() {
  if (Input::WasKeyPressed(Input::Key::P) && Window::IsOpen()) Start(Capture());
}

Routine ScreenShot::Capture() {
  // Lets the current frame finish before the scene is drawn again for the picture.
  co_await EndOfFrame();
  // The capture gets the drawing function, so it can render at the larger size instead of
  // stretching what is on screen.
  const Picture picture = Window::CaptureEnlarged(kEnlargement, Frame::Draw);
  picture.SavePng(Dates::ToText(Dates::Now(), "Screen_%Y-%m-%d_%H-%M-%S.png"));
}
