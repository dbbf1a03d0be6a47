/*
 * Checks a store of whole numbers kept in a JSON file: what it writes, what it reads back, and
 * what it does when the file is missing, broken or cannot be written. The tests open a store on a
 * path in a temporary folder, change values, save, and then look at the file text, leftover files
 * and the flag for unsaved changes. The fixture collects only logged errors, so an empty list
 * means that none was reported. Open comes before any change, except in the last test, which never
 * opens a file.
 */
#include "engine/prefs/preferences.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_data_folder.hpp"

namespace {

class PreferencesFile : public ::testing::Test {
 protected:
  PreferencesFile() {
    // The sink writes to `errors` through `this`, so the logger has to stay with the fixture that
    // owns the list.
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }

  TempDataFolder folder;
  engine::Logger log;
  std::vector<std::string> errors;
};

TEST_F(PreferencesFile, SavedValuesComeBackAfterReopening) {
  const std::filesystem::path file = folder.Path("user/prefs.json");
  {
    // This store ends with the block, so the values read back later can come only from the file.
    engine::Preferences preferences(log);
    preferences.Open(file);
    EXPECT_TRUE(preferences.Values().empty());
    // The keys go in as zeta, alpha, middle and come out of the file sorted. The outer values are
    // the limits of a 32-bit integer. The stored 0 shows why HasKey is needed: GetInt gives 0 for
    // a missing key as well.
    preferences.SetInt("zeta", -2147483648);
    preferences.SetInt("alpha", 2147483647);
    preferences.SetInt("middle", 0);
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    ASSERT_TRUE(preferences.Save());
    EXPECT_FALSE(preferences.HasUnsavedChanges());
  }
  EXPECT_EQ(folder.Read("user/prefs.json"),
            "{\n  \"alpha\": 2147483647,\n  \"middle\": 0,\n  \"zeta\": -2147483648\n}\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("user/prefs.json.tmp")));

  engine::Preferences reopened(log);
  reopened.Open(file);
  EXPECT_EQ(reopened.GetInt("zeta"), -2147483648);
  EXPECT_EQ(reopened.GetInt("alpha"), 2147483647);
  EXPECT_TRUE(reopened.HasKey("middle"));
  EXPECT_FALSE(reopened.HasKey("missing"));
  EXPECT_EQ(reopened.GetInt("missing"), 0);
  EXPECT_FALSE(reopened.HasUnsavedChanges());

  reopened.SetInt("alpha", 3);
  // This save replaces an existing file, while the first one had to create it; neither may leave
  // its .tmp file behind.
  ASSERT_TRUE(reopened.Save());
  EXPECT_FALSE(std::filesystem::exists(folder.Path("user/prefs.json.tmp")));
  EXPECT_NE(folder.Read("user/prefs.json").find("\"alpha\": 3,"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesFile, MissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
  engine::Preferences preferences(log);
  preferences.Open(folder.Path("prefs.json"));
  EXPECT_TRUE(preferences.Values().empty());
  // True here means that there was nothing to save, so no file appears.
  EXPECT_TRUE(preferences.Save());
  EXPECT_FALSE(std::filesystem::exists(folder.Path("prefs.json")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesFile, UnparseableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Each text is refused as a whole, even where part of it is good: the valid "ok": 1 in "above
  // int32" is not kept. 2147483648 is one above the largest 32-bit integer and -2147483649 one
  // below the smallest; both are rejected rather than clamped.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "\x01 not json at all {"},
      {"empty file", ""},
      {"JSON array", "[1, 2, 3]"},
      {"string value", R"({"cookieCount": "120"})"},
      {"fraction", R"({"cookieCount": 1.5})"},
      {"true", R"({"music": true})"},
      {"above int32", R"({"ok": 1, "cookieCount": 2147483648})"},
      {"below int32", R"({"cookieCount": -2147483649})"},
      {"beyond int64", R"({"cookieCount": 18446744073709551615})"},
      {"beyond double", R"({"cookieCount": 1e400})"},
  };
  for (const auto& garbage : cases) {
    SCOPED_TRACE(garbage.what);
    errors.clear();
    folder.Write("prefs.json", garbage.text);
    // An earlier file kept aside is already in the way. It must be overwritten, as the check below
    // expects the new text under that name.
    folder.Write("prefs.json.corrupt", "an older casualty");

    engine::Preferences preferences(log);
    preferences.Open(folder.Path("prefs.json"));

    EXPECT_TRUE(preferences.Values().empty());
    EXPECT_EQ(folder.Read("prefs.json.corrupt"), garbage.text);
    // The broken file is moved, not copied, so its old path stays free until the next save.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("prefs.json")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(folder.Path("prefs.json").string() + ": cannot parse ("),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("kept aside as prefs.json.corrupt"), std::string::npos) << errors[0];

    // The empty store replaces the garbage even when nothing new is written.
    EXPECT_TRUE(preferences.Save());
    // This differs from a missing file, where a save without changes writes nothing.
    EXPECT_EQ(folder.Read("prefs.json"), "{}\n");
  }
}

TEST_F(PreferencesFile, FailedSaveReportsTheFileAndKeepsTheChanges) {
  // In the first case a plain file stands where the parent folder is needed. In the second the
  // target path is itself a folder.
  const struct {
    const char* what;
    const char* file;
    const char* blocker;  // made after opening, so the store starts clean
    bool blockerIsFolder;
  } cases[] = {
      {"parent is a file", "blocked/prefs.json", "blocked", false},
      {"target is a folder", "prefs.json", "prefs.json", true},
  };
  for (const auto& place : cases) {
    SCOPED_TRACE(place.what);
    // Each case gets its own folder, so the blocker of one cannot disturb the other.
    TempDataFolder own;
    errors.clear();
    engine::Preferences preferences(log);
    preferences.Open(own.Path(place.file));
    if (place.blockerIsFolder) {
      // Makes the target a folder with another one inside, so it is not empty.
      std::filesystem::create_directories(own.Path(place.blocker) / "inside");
    } else {
      own.Write(place.blocker, "a file");
    }

    preferences.SetInt("cookieCount", 5);
    EXPECT_FALSE(preferences.Save());
    // The flag stays set and the value stays in memory, so a later Save still has something to
    // write.
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    ASSERT_EQ(errors.size(), 1u);
    // With position 0, rfind can match only at the start, so the message must begin with the
    // file's path.
    EXPECT_EQ(errors[0].rfind(own.Path(place.file).string() + ": cannot save (", 0), 0u)
        << errors[0];
    EXPECT_FALSE(std::filesystem::exists(own.Path(std::string(place.file) + ".tmp")));
    EXPECT_EQ(preferences.GetInt("cookieCount"), 5);
  }
}

TEST_F(PreferencesFile, EveryWriteIsReportedButOnlyChangesNeedSaving) {
  engine::Preferences preferences(log);
  preferences.Open(folder.Path("prefs.json"));
  std::vector<std::pair<std::string, int>> writes;
  int erasures = 0;
  preferences.OnWrite = [&](const std::string& key, std::int32_t value) {
    writes.emplace_back(key, value);
  };
  preferences.OnDeleteAll = [&] { ++erasures; };

  preferences.SetInt("sfx", 1);
  ASSERT_TRUE(preferences.Save());
  preferences.SetInt("sfx", 1);
  EXPECT_FALSE(preferences.HasUnsavedChanges());
  preferences.SetInt("sfx", 0);
  EXPECT_TRUE(preferences.HasUnsavedChanges());
  // Three calls give three reports, although the second wrote the value already held.
  EXPECT_EQ(writes, (std::vector<std::pair<std::string, int>>{{"sfx", 1}, {"sfx", 1}, {"sfx", 0}}));

  ASSERT_TRUE(preferences.Save());
  preferences.DeleteAll();
  EXPECT_TRUE(preferences.HasUnsavedChanges());
  ASSERT_TRUE(preferences.Save());
  EXPECT_EQ(folder.Read("prefs.json"), "{}\n");
  // The store is already empty, so this call is reported as the second erasure but leaves nothing
  // to save.
  preferences.DeleteAll();
  EXPECT_FALSE(preferences.HasUnsavedChanges());
  EXPECT_EQ(erasures, 2);
}

TEST_F(PreferencesFile, WithoutAFileSavingOnlyForgetsTheChanges) {
  // Open is never called, so there is no path to write to and the value lives only in this object.
  engine::Preferences preferences(log);
  preferences.SetInt("music", 1);
  EXPECT_TRUE(preferences.Save());
  EXPECT_FALSE(preferences.HasUnsavedChanges());
  EXPECT_EQ(preferences.GetInt("music"), 1);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
