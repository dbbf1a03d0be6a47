/*
 * Connects a World to the screen: it registers the focus and render systems, opens the window,
 * paces the frames and draws them. PumpEvents, NextFrameTime and DrawAndPresent serve the running
 * loop. Drawing is first recorded in a DrawList and reaches the window only when the picture
 * changed or has been kept long enough. Without a window the same calls still work, but nothing is
 * shown. SaveScreenshot draws separately, into an off-screen target.
 */
#include "engine/app/presentation.hpp"

#include <exception>

#include "engine/core/world.hpp"
#include "engine/render/offscreen_target.hpp"

namespace engine {
namespace {

constexpr int ShotWidth = 1280;
constexpr int ShotHeight = 720;

}  // namespace

Presentation::Presentation(World& world, const Settings& settings)
    : world(world), settings(settings), render(world) {
  world.AddSystem(focus);
  world.AddSystem(render);
  if (settings.headless) return;
  window = Window::Open(settings.window, world.GetLog());
  if (!window) return;  // the game still runs, unseen, at the real pace
  windowRenderer.emplace(window->Renderer(), world.Data(), render.Settings().font, world.GetLog());
  pacer.emplace(window->RefreshRate(), window->HasVsync());
}

// The systems are members of this object, so the world must let go of them first. The renderer
// wrapper uses the window's SDL renderer and therefore goes before the window.
Presentation::~Presentation() {
  world.RemoveSystem(render);
  world.RemoveSystem(focus);
  windowRenderer.reset();
  window.reset();
}

bool Presentation::PumpEvents() { return !window || window->PumpEvents(world.GetInput(), focus); }

double Presentation::NextFrameTime() {
  if (settings.headless) return settings.headlessFrameTime;
  // Reached when the window could not open. A rate of 0 lies outside the range FramePacer accepts,
  // so it falls back to 60 Hz, a period of about 16.7 ms.
  if (!pacer) pacer.emplace(0, false);
  return pacer->NextFrame();
}

void Presentation::DrawAndPresent() {
  if (!windowRenderer) return;
  DrawList frame(*windowRenderer);
  DrawSafely(frame);
  // The count rises only for a picture equal to the last one shown: 59 such frames are skipped and
  // the 60th is drawn. A skipped frame does not present, so vsync does not hold it back and the
  // pacer's sleep alone keeps the pace.
  if (lastFrame && frame.SameAs(*lastFrame) && ++framesKept < KeepLimit) return;
  framesKept = 0;
  frame.PlayOn(*windowRenderer);
  windowRenderer->EndFrame();
  window->Present();
  lastFrame.emplace(std::move(frame));
}

void Presentation::DrawSafely(Renderer& renderer) {
  // A drawable that throws loses its picture for this frame, not the game.
  try {
    render.Draw(renderer);
  } catch (const std::exception& error) {
    world.GetLog().Error(std::string("drawing: ") + error.what());
  }
}

bool Presentation::SaveScreenshot(const std::string& file) {
  OffscreenTarget target(ShotWidth, ShotHeight);
  if (!target.IsReady()) {
    world.GetLog().Error(file + ": no off-screen renderer for the screenshot");
    return false;
  }
  // Code that asks the input for the screen size must see the size of the shot while drawing.
  // DrawSafely catches standard exceptions, so a drawable that throws one does not prevent the old
  // size from being restored.
  const Vector2 screen = world.GetInput().ScreenSize();
  world.GetInput().SetScreenSize(ShotWidth, ShotHeight);
  {
    SdlRenderer renderer(target.Renderer(), world.Data(), render.Settings().font, world.GetLog());
    DrawSafely(renderer);
  }
  world.GetInput().SetScreenSize(screen.x, screen.y);
  std::string error;
  if (!target.SavePng(file, error)) {
    world.GetLog().Error(file + ": cannot write the screenshot: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
