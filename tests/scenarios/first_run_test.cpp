/*
 * Runs the whole program for five frames against an empty or damaged preference store and checks
 * what it leaves on disk. The fixture keeps the store and the trace in one temporary folder, so a
 * second Run() within a test finds the store the first one wrote. Stored() reads that file back as
 * a map to compare with FreshStore, while the trace shows which scene was loaded, which
 * preferences were written and why the run ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/program.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

namespace {

// The stored format of a fresh installation.
const std::map<std::string, int> FreshStore = {{"vanillaWorldNivel1", 0},
                                               {"vanillaWorldNivel2", 0},
                                               {"vanillaWorldNivel3", 0},
                                               {"vanillaWorldNivel4", 0},
                                               {"vanillaWorldNivel5", 0},
                                               {"vanillaWorldNivel6", 0},
                                               {"vanillaWorldNivel7", 0},
                                               {"vanillaWorldNivel8", 0},
                                               {"vanillaWorldNivel9", 0},
                                               {"vanillaWorldNivel10", 0},
                                               {"countVanillaWorldNivel1", 0},
                                               {"countVanillaWorldNivel2", 0},
                                               {"countVanillaWorldNivel3", 0},
                                               {"countVanillaWorldNivel4", 0},
                                               {"countVanillaWorldNivel5", 0},
                                               {"countVanillaWorldNivel6", 0},
                                               {"countVanillaWorldNivel7", 0},
                                               {"countVanillaWorldNivel8", 0},
                                               {"countVanillaWorldNivel9", 0},
                                               {"countVanillaWorldNivel10", 0},
                                               {"vanillaWorldActualLevel", 1},
                                               {"demoActive", -1},
                                               {"miniGame01", 1},
                                               {"miniGame02", 0},
                                               {"miniGame03", 0},
                                               {"timeMiniGame01", 59},
                                               {"timeMiniGame02", 59},
                                               {"timeMiniGame03", 59},
                                               {"cookieCount", 0}};

// Each test gets its own folder, so no store carries over from one test to the next.
class FirstRun : public ::testing::Test {
 protected:
  int Run() {
    return RunConeRescue({"--headless", "--frames", "5", "--data", CONE_RESCUE_SOURCE_DATA_DIR,
                          "--prefs", Prefs(), "--trace", Trace()});
  }
  std::string Prefs() const { return folder.Path("prefs.json").string(); }
  std::string Trace() const { return folder.Path("trace.jsonl").string(); }
  // Parsing throws if the file is missing its JSON or holds a text value, which fails the test.
  // Comparing the whole map also catches extra keys, not just wrong or absent ones.
  std::map<std::string, int> Stored() const {
    return nlohmann::json::parse(folder.Read("prefs.json")).get<std::map<std::string, int>>();
  }

  TempDataFolder folder;
};

TEST_F(FirstRun, WritesExactlyTheDefaultsAndASecondRunChangesNothing) {
  // Later checks read files that the run has to produce, so a failed run stops the test here.
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Stored(), FreshStore);
  const auto scenes = ReadTrace(Trace(), "scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["name"], "LogosMenu");
  // The trace has one line for each of the 29 defaults.
  EXPECT_EQ(ReadTrace(Trace(), "prefs").size(), FreshStore.size());
  const auto all = ReadTrace(Trace());
  EXPECT_EQ(all.back()["type"], "exit");
  EXPECT_EQ(all.back()["reason"], "frames");

  const std::string before = folder.Read("prefs.json");
  ASSERT_EQ(Run(), 0);
  // The second run finds all its defaults in place and writes none. An empty list also relies on
  // the trace starting over with each run, or the first run's lines would still be there.
  EXPECT_TRUE(ReadTrace(Trace(), "prefs").empty());
  EXPECT_EQ(folder.Read("prefs.json"), before);
}

TEST_F(FirstRun, GarbageStoreIsKeptAsideAndTheGameStartsFresh) {
  // The space after \x01 ends the hex escape, so the control character stays separate from the
  // text.
  folder.Write("prefs.json", "\x01 not json at all {");
  ASSERT_EQ(Run(), 0);
  // The unreadable content survives unchanged under the new name, and the defaults take its place
  // in prefs.json.
  EXPECT_EQ(folder.Read("prefs.json.corrupt"), "\x01 not json at all {");
  EXPECT_EQ(Stored(), FreshStore);
  const auto logs = ReadTrace(Trace(), "log");
  ASSERT_FALSE(logs.empty());
  // The damaged store is reported in the first log line of the run, yet the exit code stays 0.
  EXPECT_EQ(logs[0]["level"], "error");
  EXPECT_NE(logs[0]["text"].get<std::string>().find("prefs.json.corrupt"), std::string::npos);
}

}  // namespace
