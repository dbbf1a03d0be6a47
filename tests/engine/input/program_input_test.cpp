#include <gtest/gtest.h>

#include <string>

#include "app/program.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

namespace {

// The program knows the touch and pad verbs, reports a bad one by its line, and starts a
// recording when asked.
TEST(ProgramInput, ScriptTouchesAndPadsRunAndARecordingStarts) {
  TempDataFolder folder;
  folder.Write("script.txt",
               "1 pad connect\n"
               "1 pad press A\n"
               "2 touch down 0 640 360\n"
               "3 touch up 0 640 360\n"
               "3 pad axis Horizontal -0.5\n"
               "4 pad press Turbo\n");
  const int code = RunConeRescue(
      {"--headless", "--frames", "6", "--data", CONE_RESCUE_SOURCE_DATA_DIR, "--prefs",
       folder.Path("prefs.json").string(), "--input", folder.Path("script.txt").string(),
       "--record", folder.Path("played.txt").string(), "--trace",
       folder.Path("trace.jsonl").string()});
  EXPECT_EQ(code, 0);
  std::vector<std::string> errors;
  for (const auto& line : ReadTrace(folder.Path("trace.jsonl").string(), "log")) {
    // Other parts may have their say; these are the script's.
    const std::string text = line["text"];
    if (line["level"] == "error" && text.find("script") != std::string::npos) {
      errors.push_back(text);
    }
  }
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "input script line 6: pad press: no controller button named Turbo"}));
  EXPECT_EQ(folder.Read("played.txt").rfind("# recorded play", 0), 0u);
}

}  // namespace
