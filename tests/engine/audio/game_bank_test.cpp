/*
 * Checks the game's real sound data, first as a loaded bank and then through the backend that
 * plays it. The first test compares the bank with a text list of event names and looks into the
 * music files; the second posts events under two audio drivers and compares what the buses say
 * with what SDL_mixer plays. The driver is chosen through an environment variable, which has to be
 * set before the backend is made.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/make_sound_backend.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/core/world.hpp"

namespace {

const engine::DataFolder GameData(CONE_RESCUE_SOURCE_DATA_DIR);

std::vector<std::string> TableEvents() {
  // The list lies beside the data folder, reached through parent_path, so the macro must not end
  // in a slash: parent_path would then only strip the slash.
  const auto list = std::filesystem::path(CONE_RESCUE_SOURCE_DATA_DIR).parent_path() /
                    "tests/engine/audio/sound_table_events.txt";
  std::ifstream in(list);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # are not events. A file that cannot be opened gives an
    // empty list, which the first test catches with its ASSERT_FALSE.
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

struct Log {
  Log() {
    // The sink keeps a pointer to this Log, so a Log must not be copied or moved while its logger
    // is in use.
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }
  engine::Logger log;
  std::vector<std::string> errors;
};

TEST(GameSoundBank, LoadsCleanlyAndHasASoundForEveryEventTheGamePosts) {
  Log log;
  const engine::SoundBank bank = engine::SoundBank::Load(GameData, log.log);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  const std::vector<std::string> events = TableEvents();
  ASSERT_FALSE(events.empty());
  for (const std::string& event : events) EXPECT_TRUE(bank.Events.contains(event)) << event;
  for (const auto& [name, track] : bank.Tracks) {
    std::ifstream in(track.File, std::ios::binary);
    // Zero-filled, so a missing or short file fails the comparison. "MThd" is the tag that opens a
    // standard MIDI file; the length is passed because the four bytes have no terminator.
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "MThd") << name;
  }
}

// Through SDL_mixer on the dummy audio driver (no speakers needed), and on a driver that does
// not exist, where the game goes on silently with the same bus state.
TEST(GameSoundBank, TheMixerPlaysMusicBesideAmbienceOrFallsBackToSilence) {
  struct Case {
    const char* driver;
    std::size_t errorLines;
    bool streamPlays;
  };
  const Case cases[] = {{"dummy", 0, true}, {"no-such-driver", 1, false}};
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, since setenv may invalidate the pointer from getenv; afterwards "before" only
  // tells whether the variable was set.
  const std::string saved = before ? before : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    Log log;
    // Uses a logger of its own, so lines about the project settings do not enter the error count
    // below.
    const auto project = engine::ProjectSettings::Load(GameData, engine::Logger());
    auto backend = engine::MakeSoundBackend(false, GameData, project, log.log);
    auto* player = dynamic_cast<engine::SoundPlayer*>(backend.get());
    ASSERT_NE(player, nullptr);
    // The guard in the message matters: with "no-such-driver" the check can fail because there is
    // no line at all.
    ASSERT_EQ(log.errors.size(), c.errorLines) << (log.errors.empty() ? "" : log.errors.front());

    engine::ComponentRegistry registry;
    engine::World world(registry, GameData, log.log);
    engine::GameObject& amc = world.CreateObject("AmbienceAndMusicControl");
    for (const char* event : {"Play_Menu_Ambience", "Play_Menu_Music", "Play_Click"}) {
      player->Post(event, amc);
    }
    // The buses report playing under both drivers; only the check on Mix_PlayingMusic differs.
    EXPECT_TRUE(player->Bus("MenuMusic")->Playing());
    EXPECT_TRUE(player->Bus("Ambience")->Playing());
    EXPECT_EQ(Mix_PlayingMusic() == 1, c.streamPlays);
    player->Post("Stop_Menu_Music", amc);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
  }
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
