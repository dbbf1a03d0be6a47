/*
 * Covers the command line from the help text through parsing to a complete run. The first two
 * tests call engine::Options directly; the last passes arguments to RunConeRescue with an input
 * script and reads the outcome from the trace file.
 */
#include <gtest/gtest.h>

#include "app/program.hpp"
#include "engine/app/options.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

namespace {

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
  const std::string usage = engine::Options::Usage("cone-rescue");
  for (const char* option : {"--scene", "--headless", "--dt", "--frames", "--seed", "--prefs",
                             "--input", "--trace", "--watch", "--data", "--help", "--version"}) {
    // The line break and indent pin the option to the start of a line, and the trailing space
    // keeps a longer option with the same beginning from matching.
    EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
}

TEST(CommandLine, BadArgumentsAreRefused) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--frames"},
                                                    {"--frames", "-3"},
                                                    {"--dt", "0"},
                                                    {"--bogus"},
                                                    {"--seed", "x"}}) {
    EXPECT_FALSE(engine::Options::Parse(arguments).error.empty()) << arguments[0];
  }
  // A repeated --watch adds to the list in the order given instead of replacing the earlier name.
  const auto parsed =
      engine::Options::Parse({"--watch", "Cone", "--watch", "Ball", "--dt", "0.02"});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_EQ(parsed.options.watch, (std::vector<std::string>{"Cone", "Ball"}));
  EXPECT_DOUBLE_EQ(parsed.options.frameTime, 0.02);
}

// A scripted run: keys reach the keyboard on their frame, unknown verbs are reported, quit stops.
TEST(CommandLine, InputScriptDrivesTheRunAndQuitEndsIt) {
  TempDataFolder folder;
  folder.Write("script.txt",
               "# walk a little\n"
               "2 press Right\n"
               "3 dance wildly\n"
               "4 release Right\n"
               "6 quit\n");
  // The 100 frames are only an upper limit; the script ends the run well before.
  const int code = RunConeRescue(
      {"--headless", "--frames", "100", "--data", CONE_RESCUE_SOURCE_DATA_DIR, "--prefs",
       folder.Path("prefs.json").string(), "--input", folder.Path("script.txt").string(), "--trace",
       folder.Path("trace.jsonl").string(), "--watch", "StartUp"});
  EXPECT_EQ(code, 0);
  const auto trace = ReadTrace(folder.Path("trace.jsonl").string());
  EXPECT_EQ(trace.back()["reason"], "quit");
  // Quit on frame 6 makes frame 5 the last one. Frames 0 to 5 give six watch lines for the one
  // watched object.
  EXPECT_EQ(trace.back()["frame"], 5);
  EXPECT_EQ(ReadTrace(folder.Path("trace.jsonl").string(), "watch").size(), 6u);
  bool reported = false;
  for (const auto& line : ReadTrace(folder.Path("trace.jsonl").string(), "log")) {
    reported |=
        line["text"].get<std::string>().find("script.txt:3: unknown verb") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

}  // namespace
