/*
 * Runs the program headless through RunConeRescue with a screenshot path, then judges the run by
 * its exit code, its trace and the picture on disk. Preferences and trace live in a
 * TempDataFolder, so that object has to outlive the checks that read them. One test covers a
 * picture that can be written, the other a path whose directories do not exist.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "app/program.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

namespace {

// A headless run of the gallery leaves a full-size picture of its last frame.
TEST(Screenshot, HeadlessGalleryWritesAPictureOfTheLastFrame) {
  TempDataFolder folder;
  const std::string shot = folder.Path("S.png").string();
  const int code = RunConeRescue({"--headless", "--scene", "EngineGallery", "--frames", "5",
                                  "--screenshot", shot, "--data", CONE_RESCUE_SOURCE_DATA_DIR,
                                  "--prefs", folder.Path("prefs.json").string(), "--trace",
                                  folder.Path("trace.jsonl").string()});
  EXPECT_EQ(code, 0);
  for (const auto& line : ReadTrace(folder.Path("trace.jsonl").string(), "log")) {
    EXPECT_NE(line["level"], "error") << line["text"];
  }
  SDL_Surface* picture = IMG_Load(shot.c_str());
  // The assertion leaves the test on a null picture, so the dereferences below never see one.
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // A fixed 32-bit format lets each pixel be read as one Uint32, whatever format the picture was
  // loaded in.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<Uint32> colours;
  // Sampling every seventh pixel of every seventh row of 1280x720 still gives 183 * 103 = 18849
  // samples.
  for (int y = 0; y < pixels->h; y += 7) {
    // The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                      y * pixels->pitch);
    for (int x = 0; x < pixels->w; x += 7) colours.insert(row[x]);
  }
  EXPECT_GT(colours.size(), 50u) << "the picture is nearly blank";
  SDL_FreeSurface(pixels);
  SDL_FreeSurface(picture);
}

TEST(Screenshot, AFileThatCannotBeWrittenIsAnErrorLineNotACrash) {
  TempDataFolder folder;
  const int code = RunConeRescue(
      {"--headless", "--scene", "EngineGallery", "--frames", "1", "--screenshot",
       folder.Path("no/such/dir/S.png").string(), "--data", CONE_RESCUE_SOURCE_DATA_DIR, "--prefs",
       folder.Path("prefs.json").string(), "--trace", folder.Path("trace.jsonl").string()});
  EXPECT_EQ(code, 0);
  bool reported = false;
  for (const auto& line : ReadTrace(folder.Path("trace.jsonl").string(), "log")) {
    reported |= line["level"] == "error" && line["text"].get<std::string>().find(
                                                "cannot write the screenshot") != std::string::npos;
  }
  EXPECT_TRUE(reported);
  // The failed write must not cut the run short: it still ends because its frames ran out.
  EXPECT_EQ(ReadTrace(folder.Path("trace.jsonl").string(), "exit").at(0)["reason"], "frames");
}

}  // namespace
