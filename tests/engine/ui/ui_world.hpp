/*
 * Builds a small running world from JSON text so that UI tests can feed input and read back click
 * counts. CanvasWith and ButtonAt compose the scene, UiWorld puts it in a temporary data folder,
 * loads it and steps it at 60 frames a second, and the buttons' Bump operations raise the counters
 * that Count reads.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_components.hpp"
#include "engine/ui/ui_input.hpp"
#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace ui_test {

// A world running one scene that may use the UI components and Recorder.
struct UiWorld {
  explicit UiWorld(const std::string& objects)
      : data{{{"scenes/Ui.json", R"({ "objects": )" + objects + " }"}}}, fixture(data.Root()) {
    // The component types have to be known before LoadScene meets them in the scene.
    engine::RegisterUiComponents(fixture.registry);
    World().LoadScene("Ui");
    Frames(1);
  }

  engine::World& World() { return *fixture.world; }
  engine::UiInput& Input() {
    engine::UiInput* input = World().FindSystem<engine::UiInput>();
    // The collected errors go into the message because a scene that failed to load properly can
    // also end up here.
    if (!input)
      throw std::runtime_error("the scene has no canvas: " +
                               ::testing::PrintToString(fixture.errors));
    return *input;
  }
  // The object must exist and carry a Recorder, as CountA and CountB do.
  int Count(const std::string& object) {
    return World().FindIncludingInactive(object)->GetComponent<Recorder>()->Count;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) World().Frame(1.0 / 60);
  }
  engine::TouchScreen& Touches() { return World().GetInput().touches; }
  // Press and release are both fed before a frame runs, unlike Key, which gives each its own
  // frame.
  void Tap(engine::Vector2 at) {
    Touches().Down(0, at);
    Touches().Up(0, at);
    Frames(2);
  }
  void Key(const char* name) {
    const engine::KeyCode key = engine::Keyboard::FromName(name);
    World().GetInput().keyboard.Feed(key, true);
    Frames(1);
    World().GetInput().keyboard.Feed(key, false);
    Frames(1);
  }

  // Declared before fixture, whose construction needs Root(); the folder object therefore also
  // outlives the world.
  TempDataFolder data;
  RecorderWorld fixture;
};

// A canvas object holding `children`, beside click targets "CountA" and "CountB".
inline std::string CanvasWith(const std::string& children) {
  return R"([ { "name": "CountA", "components": [ { "type": "Recorder" } ] },
              { "name": "CountB", "components": [ { "type": "Recorder" } ] },
              { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                "children": [ )" +
         children + " ] } ]";
}

// A 100×100 button with its top-left corner at reference position (x, y) that bumps
// `target`'s Recorder; `buttonFields` and `extra` components are appended as written.
inline std::string ButtonAt(const std::string& name, float x, float y,
                            const std::string& target = "CountA",
                            const std::string& buttonFields = "", const std::string& extra = "") {
  // The strings are pasted in unescaped, so buttonFields and extra must bring their own leading
  // comma. No sizeDelta is written: the size comes from the component's default.
  return R"({ "name": ")" + name + R"(", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(] },
      { "type": "Image" },
      { "type": "Button", "onClick": [ { "object": ")" +
         target + R"(", "component": "Recorder", "operation": "Bump" } ] )" + buttonFields + " } " +
         extra + " ] }";
}

}  // namespace ui_test
