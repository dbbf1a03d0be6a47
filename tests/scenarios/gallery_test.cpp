/*
 * Clicks a locked, a sounding and a bouncing button in one scripted run; the exact sound list
 * shows that only BtnSound posts anything.
 */
#include <gtest/gtest.h>

#include "tests/support/scenario.hpp"

namespace {

TEST(GalleryScenario, TheSoundButtonPostsOnItsOwnObjectAndALockedButtonDoesNothing) {
  const Scenario::Result run =
      Scenario{
          "EngineGallery", {}, "10 click BtnLocked\n20 click BtnSound\n30 click BtnBounce\n", 40}
          .Run();
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"Play_Click@BtnSound"}));
}

}  // namespace
