/*
 * Runs a test video from a clock and a drawn panel, with no video data behind it. Initialize notes
 * the starting time, Advance makes the placements ready and later ends the video, and Show puts
 * the panel on the screen in between. Outcomes are posted rather than called, so even a refusal
 * reaches listeners later, as an error followed by a Failed finish.
 */
#include "engine/ads/test_mode_advertising.hpp"

#include <algorithm>

#include "engine/ads/object_overlay_screen.hpp"
#include "engine/core/world.hpp"
#include "engine/input/keyboard.hpp"

namespace engine {

TestModeAdvertising::TestModeAdvertising(World& world, std::vector<std::string> placements,
                                         Clock clock)
    : world(world),
      placements(std::move(placements)),
      clock(std::move(clock)),
      drawingPass(std::make_unique<ObjectOverlayScreen>(world)),
      screen(drawingPass.get()) {
  // The parameter of the same name has been moved from by now, so the member is the one to test
  // and set.
  if (!this->clock) this->clock = [&world] { return world.GetTime().RealTime(); };
}

TestModeAdvertising::~TestModeAdvertising() {
  // The panel is a member of this object, so the screen must let go of it before it is destroyed.
  if (showing && screen) screen->Remove(panel);
}

void TestModeAdvertising::Initialize(const std::string& gameId, bool testMode) {
  // A repeated call keeps the first starting time. A call refused for an empty id leaves it unset,
  // so a later call can still succeed.
  if (initializedAt) return;
  if (gameId.empty()) {
    PostError("advertising: no game id given, not initialised");
    return;
  }
  if (!testMode) {
    world.GetLog().Info("advertising: only the local test service is built in; videos are tests");
  }
  initializedAt = clock();
}

bool TestModeAdvertising::Knows(std::string_view placementId) const {
  return std::find(placements.begin(), placements.end(), placementId) != placements.end();
}

bool TestModeAdvertising::IsReady(std::string_view placementId) const {
  return ready && !showing && Knows(placementId);
}

void TestModeAdvertising::Refuse(std::string_view placementId, const std::string& why) {
  PostError("advertising: cannot show \"" + std::string(placementId) + "\": " + why);
  PostFinished(std::string(placementId), VideoResult::Failed);
}

void TestModeAdvertising::Show(std::string_view placementId) {
  if (!initializedAt) return Refuse(placementId, "not initialised");
  if (showing) return Refuse(placementId, "a video is already showing");
  if (!ready || !Knows(placementId)) return Refuse(placementId, "not ready");
  // Adding the panel comes last because it changes the screen; the earlier refusals leave nothing
  // behind to remove.
  if (!screen || !screen->Add(panel)) return Refuse(placementId, "no screen to show it on");
  showing = Showing{std::string(placementId), clock()};
  panel.SetElapsed(0);
  PostStarted(showing->placementId);
}

void TestModeAdvertising::Skip() {
  if (showing) End(VideoResult::Skipped);
}

bool TestModeAdvertising::SkipPressed() const {
  static const KeyCode escape = Keyboard::FromName("Escape");
  const Input& input = world.GetInput();
  if (input.keyboard.GetKeyDown(escape) || input.pads.GetButtonDown(PadButton::B)) return true;
  const Rect control = VideoPanel::SkipControl(input.ScreenSize());
  return std::any_of(input.touches.Touches().begin(), input.touches.Touches().end(),
                     [&control](const Touch& touch) {
                       // Only a touch that begins in this frame counts, so a finger already
                       // resting there when the video opens does not skip it.
                       return touch.phase == TouchPhase::Began && control.Contains(touch.position);
                     });
}

void TestModeAdvertising::End(VideoResult result) {
  if (screen) screen->Remove(panel);
  // The id is taken out first because the reset destroys the record that holds it.
  const std::string placementId = std::move(showing->placementId);
  showing.reset();
  PostFinished(placementId, result);
}

void TestModeAdvertising::Advance() {
  const double now = clock();
  // With a delay of 1, a service initialised at 10.0 becomes ready in the first frame whose clock
  // reads 11.0 or more. The flag makes the announcement happen once.
  if (initializedAt && !ready && now - *initializedAt >= ReadyDelay) {
    ready = true;
    for (const std::string& placementId : placements) PostReady(placementId);
  }
  if (!showing) return;
  const double elapsed = now - showing->since;
  panel.SetElapsed(elapsed);
  // The end is tested before the skip, so a skip pressed in the frame where the video runs out
  // still counts as Finished.
  if (elapsed >= VideoLength) {
    End(VideoResult::Finished);
  } else if (SkipPressed()) {
    End(VideoResult::Skipped);
  }
}

}  // namespace engine
