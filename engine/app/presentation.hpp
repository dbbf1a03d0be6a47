#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/app_focus.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/app/window.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace engine {

class World;

// What the player sees of a world: the window (none when headless), the pace of frames,
// the drawing, and the screenshot at the end.
class Presentation {
 public:
  struct Settings {
    bool headless = false;
    double headlessFrameTime = 1.0 / 60.0;
    Window::Settings window;
  };

  // Adds the focus and the render system to the world; they stay until it is gone.
  Presentation(World& world, const Settings& settings);
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;
  ~Presentation();

  // False once the window was closed.
  bool PumpEvents();
  // The real duration of the frame about to run, after waiting for its turn.
  double NextFrameTime();
  void DrawAndPresent();
  // Draws the current state at the reference size into a PNG. False after an error line.
  bool SaveScreenshot(const std::string& file);

 private:
  void DrawSafely(Renderer& renderer);

  // A still picture stays on screen undrawn, but is drawn again at least this often for
  // displays that lose it.
  static constexpr int KeepLimit = 60;

  World& world;
  Settings settings;
  AppFocus focus;
  RenderSystem render;
  std::unique_ptr<Window> window;
  std::optional<SdlRenderer> windowRenderer;
  std::optional<FramePacer> pacer;
  std::optional<DrawList> lastFrame;
  int framesKept = 0;
};

}  // namespace engine
