#pragma once

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace Misc {

// The player's lasting progress, read and written straight through the preferences
// store so that every scene sees what the previous one wrote. Until Use() binds a store,
// writes do nothing and reads answer false or 0.
class Store {
 public:
  Store() = delete;

  static void Use(engine::Preferences* preferences);

  static inline const std::string MUSIC_STATE = "music";
  static inline const std::string SFX_STATE = "sfx";
  static inline const std::string MENU_MUSIC = "menuMusic";

  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_1 = "vanillaWorldNivel1";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_2 = "vanillaWorldNivel2";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_3 = "vanillaWorldNivel3";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_4 = "vanillaWorldNivel4";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_5 = "vanillaWorldNivel5";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_6 = "vanillaWorldNivel6";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_7 = "vanillaWorldNivel7";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_8 = "vanillaWorldNivel8";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_9 = "vanillaWorldNivel9";
  static inline const std::string UNLOCK_VANILLA_WORLD_NIVEL_10 = "vanillaWorldNivel10";

  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_1 = "countVanillaWorldNivel1";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_2 = "countVanillaWorldNivel2";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_3 = "countVanillaWorldNivel3";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_4 = "countVanillaWorldNivel4";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_5 = "countVanillaWorldNivel5";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_6 = "countVanillaWorldNivel6";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_7 = "countVanillaWorldNivel7";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_8 = "countVanillaWorldNivel8";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_9 = "countVanillaWorldNivel9";
  static inline const std::string COUNT_VANILLA_WORLD_NIVEL_10 = "countVanillaWorldNivel10";

  static inline const std::string UNLOCK_MINIGAME_01 = "miniGame01";
  static inline const std::string UNLOCK_MINIGAME_02 = "miniGame02";
  static inline const std::string UNLOCK_MINIGAME_03 = "miniGame03";
  static inline const std::string TIME_MINIGAME_01 = "timeMiniGame01";
  static inline const std::string TIME_MINIGAME_02 = "timeMiniGame02";
  static inline const std::string TIME_MINIGAME_03 = "timeMiniGame03";

  static inline const std::string VANILLA_WORLD_ACTUAL_LEVEL = "vanillaWorldActualLevel";
  static inline const std::string COOKIE_COUNT = "cookieCount";
  static inline const std::string DEMO_ACTIVE = "demoActive";

  static constexpr int MINIGAME_01_PRICE = 500;
  static constexpr int MINIGAME_02_PRICE = 750;

  // Writes the default of every missing key; existing values are never changed.
  static void InitializeWorldVariables();
  static void DestroyAllSavedData();

  // A switch that was never stored is created as on by its first query.
  static bool IsMusicOn();
  static void ChangeMusicState();
  static bool IsSFXOn();
  static void ChangeSFXState();
  static bool IsMenuMusicOn();
  static void ChangeMenuMusicState();

  // Levels are numbered 1 to 10; any other number is ignored.
  static void UnlockLevel(int level);
  static bool IsThisLevelUnlock(int level);
  static void SaveIceCreamBalls(int level, int iceCreamBallsSaved);  // keeps the best count
  static int CountAllVanillaIceCreams();
  static int BestIceCreamBalls(int level);  // 0 for a number outside 1 to 10

  static void SaveCookies(int cookies);  // adds to the balance
  static int GetCookiesCount();

  // Minigames are 1000, 1001 and 1002; any other code is ignored.
  static bool BuyMinigame(int minigameCode);
  static std::string GetMinigameName(std::string_view minigameCode);
  static int GetMinigamePrice(std::string_view minigameCode);
  static void UnlockMiniGame(int miniGame);
  static void LockMiniGame(int miniGame);
  static bool IsThisMinigameUnlock(int miniGame);
  // Only the piñata minigame (1000) reports a time, so its record is the one kept.
  static void SaveTimeMiniGame(int time);

  static void SetConeSelectorLevel(int level);
  static int GetConeSelectorLevel();

  static bool IsDemoAlreadyBeenPlayed();
  static void InActiveDemoLevel();

 private:
  static bool Has(const std::string& key);
  static int Read(const std::string& key);
  static void Write(const std::string& key, int value);
  static void WriteIfMissing(const std::string& key, int value);
  static bool IsSwitchOn(const std::string& key);
  static void ChangeSwitch(const std::string& key);

  static inline engine::Preferences* preferences = nullptr;
};

}  // namespace Misc
