/*
 * Checks which singleton components outlive a scene load and which go with their scene. The
 * fixture loads one scene made of three singletons, and the tests then load an identical or an
 * empty scene on top of it. The identical scene forces a clash between old and new instances,
 * while the empty one shows what remains when nothing replaces them. A load counts as done only
 * after the frame that follows it, so the helper runs both together.
 */
#include <gtest/gtest.h>

#include "engine/core/singleton_slot.hpp"
#include "game/flow/ambience_and_music_control.hpp"
#include "game/flow/navigation_control.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

using Singletons::AmbienceAndMusicControl;
using Singletons::NavigationControl;
using Singletons::NavigationStates;

// A singleton of one scene only, like the fade overlay.
class PerSceneSingleton : public engine::Component {
 public:
  // Gives null once the claiming component's scene is gone, although nothing in this class clears
  // the slot.
  static PerSceneSingleton* Instance() { return instance.Get(); }

 protected:
  void Awake() override { instance.Claim(*this); }

 private:
  static inline engine::SingletonSlot<PerSceneSingleton> instance;
};

const char* const PersistentScene = R"({ "objects": [
  { "name": "Navigation", "components": [ { "type": "NavigationControl" } ] },
  { "name": "Music", "components": [ { "type": "AmbienceAndMusicControl" } ] },
  { "name": "Overlay", "components": [ { "type": "PerSceneSingleton" } ] } ] })";

class SingletonRule : public ::testing::Test {
 protected:
  SingletonRule() {
    // The scene names this type by text, so it has to be registered before the load that creates
    // it.
    fixture.registry.Add<PerSceneSingleton>("PerSceneSingleton");
    fixture.world->LoadScene("First");
    fixture.world->Frame(0.02);
  }
  void Load(const char* scene) {
    world.LoadScene(scene);
    world.Frame(0.02);
  }

  // The member order matters: the folder must exist before the world is built on its root, and the
  // reference comes last because it is taken from the fixture.
  TempDataFolder data{{{"scenes/First.json", PersistentScene},
                       {"scenes/Again.json", PersistentScene},
                       {"scenes/Empty.json", R"({ "objects": [] })"}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
};

TEST_F(SingletonRule, PersistentInstancesSurviveLoadsAndDuplicatesRemoveThemselves) {
  NavigationControl* navigation = NavigationControl::Instance();
  AmbienceAndMusicControl* music = AmbienceAndMusicControl::Instance();
  ASSERT_NE(navigation, nullptr);
  ASSERT_NE(music, nullptr);
  navigation->State = NavigationStates::VainillaWorld;

  // This load brings in a second Navigation, Music and Overlay. Three untagged objects must remain
  // afterwards: the two kept originals and the new Overlay, whose predecessor left with its scene.
  Load("Again");
  EXPECT_EQ(NavigationControl::Instance(), navigation);
  EXPECT_EQ(AmbienceAndMusicControl::Instance(), music);
  EXPECT_EQ(navigation->State, NavigationStates::VainillaWorld);
  // The newcomers' objects are gone; the originals are the only ones left.
  EXPECT_EQ(world.FindAllWithTag("Untagged").size(), 3u);
  EXPECT_EQ(&navigation->GetGameObject(), world.Find("Navigation"));
}

TEST_F(SingletonRule, InstanceOfAnUnloadedSceneCountsAsAbsent) {
  PerSceneSingleton* first = PerSceneSingleton::Instance();
  ASSERT_NE(first, nullptr);
  Load("Empty");
  EXPECT_EQ(PerSceneSingleton::Instance(), nullptr);
  // A slot that has gone back to null can be claimed again by the next scene's instance.
  Load("Again");
  ASSERT_NE(PerSceneSingleton::Instance(), nullptr);
  EXPECT_EQ(&PerSceneSingleton::Instance()->GetGameObject(), world.Find("Overlay"));
}

TEST_F(SingletonRule, MusicObjectIsTheSameAcrossSceneLoads) {
  const engine::GameObject* music = &AmbienceAndMusicControl::Instance()->GetGameObject();
  Load("Empty");
  Load("Again");
  EXPECT_EQ(&AmbienceAndMusicControl::Instance()->GetGameObject(), music);
  EXPECT_TRUE(music->IsKeptAcrossLoads());
}

}  // namespace
