/*
 * Maps levels, minigames and switches to integer preferences and applies the rules for changing
 * them. Public calls first turn a level or code into a key through the tables below, then go
 * through Read and Write, which tolerate an unbound store. Nothing is cached, so each query
 * reflects the latest write.
 */
#include "game/progress/store.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/prefs/preferences.hpp"

namespace Misc {

namespace {

// Position is the level minus one, so the order matters. The tables hold addresses because the
// strings themselves are not compile-time constants.
constexpr std::array<const std::string*, 10> unlockLevelKeys = {
    &Store::UNLOCK_VANILLA_WORLD_NIVEL_1, &Store::UNLOCK_VANILLA_WORLD_NIVEL_2,
    &Store::UNLOCK_VANILLA_WORLD_NIVEL_3, &Store::UNLOCK_VANILLA_WORLD_NIVEL_4,
    &Store::UNLOCK_VANILLA_WORLD_NIVEL_5, &Store::UNLOCK_VANILLA_WORLD_NIVEL_6,
    &Store::UNLOCK_VANILLA_WORLD_NIVEL_7, &Store::UNLOCK_VANILLA_WORLD_NIVEL_8,
    &Store::UNLOCK_VANILLA_WORLD_NIVEL_9, &Store::UNLOCK_VANILLA_WORLD_NIVEL_10};

constexpr std::array<const std::string*, 10> countLevelKeys = {
    &Store::COUNT_VANILLA_WORLD_NIVEL_1, &Store::COUNT_VANILLA_WORLD_NIVEL_2,
    &Store::COUNT_VANILLA_WORLD_NIVEL_3, &Store::COUNT_VANILLA_WORLD_NIVEL_4,
    &Store::COUNT_VANILLA_WORLD_NIVEL_5, &Store::COUNT_VANILLA_WORLD_NIVEL_6,
    &Store::COUNT_VANILLA_WORLD_NIVEL_7, &Store::COUNT_VANILLA_WORLD_NIVEL_8,
    &Store::COUNT_VANILLA_WORLD_NIVEL_9, &Store::COUNT_VANILLA_WORLD_NIVEL_10};

// A minigame can be found by number or by text, so code and codeText must spell the same value.
struct Minigame {
  int code;
  std::string_view codeText;
  const std::string* unlockKey;
  std::string_view name;
  int price;  // 0: not for sale
};

// The price constants are numbered one behind the keys: 1001 uses UNLOCK_MINIGAME_02 with
// MINIGAME_01_PRICE (500), and 1002 uses UNLOCK_MINIGAME_03 with MINIGAME_02_PRICE (750).
constexpr std::array<Minigame, 3> minigames = {{
    {1000, "1000", &Store::UNLOCK_MINIGAME_01, "¡Zombis, zombis!", 0},
    {1001, "1001", &Store::UNLOCK_MINIGAME_02, "Rompe hielos", Store::MINIGAME_01_PRICE},
    {1002, "1002", &Store::UNLOCK_MINIGAME_03, "Come galletas", Store::MINIGAME_02_PRICE},
}};

// Hand-edited files can hold values near the limits; a sum saturates instead of wrapping.
int Saturated(std::int64_t value) {
  // The sum must arrive in 64 bits: 2147483647 + 500 is 2147484147 there and is cut back to
  // 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

const std::string* LevelKey(const std::array<const std::string*, 10>& keys, int level) {
  // Level 1 gives keys[0] and level 10 gives keys[9]; 0 and 11 give null, which callers treat as
  // nothing to do.
  return level >= 1 && level <= static_cast<int>(keys.size()) ? keys[level - 1] : nullptr;
}

const Minigame* FindMinigame(int code) {
  for (const Minigame& minigame : minigames) {
    if (minigame.code == code) return &minigame;
  }
  return nullptr;
}

const Minigame* FindMinigame(std::string_view codeText) {
  for (const Minigame& minigame : minigames) {
    if (minigame.codeText == codeText) return &minigame;
  }
  return nullptr;
}

}  // namespace

// The pointer is borrowed, so the preferences must outlive their use here; passing null unbinds
// them.
void Store::Use(engine::Preferences* bound) { preferences = bound; }

bool Store::Has(const std::string& key) { return preferences && preferences->HasKey(key); }

int Store::Read(const std::string& key) { return preferences ? preferences->GetInt(key) : 0; }

void Store::Write(const std::string& key, int value) {
  if (preferences) preferences->SetInt(key, value);
}

void Store::WriteIfMissing(const std::string& key, int value) {
  if (!Has(key)) Write(key, value);
}

void Store::InitializeWorldVariables() {
  for (const std::string* key : unlockLevelKeys) WriteIfMissing(*key, 0);
  for (const std::string* key : countLevelKeys) WriteIfMissing(*key, 0);
  WriteIfMissing(VANILLA_WORLD_ACTUAL_LEVEL, 1);
  // Only 0 means the demo is won, so -1 marks it as still open.
  WriteIfMissing(DEMO_ACTIVE, -1);
  // The first minigame starts unlocked, in line with its price of 0, which BuyMinigame refuses to
  // sell.
  WriteIfMissing(UNLOCK_MINIGAME_01, 1);
  WriteIfMissing(UNLOCK_MINIGAME_02, 0);
  WriteIfMissing(UNLOCK_MINIGAME_03, 0);
  // Records keep the smaller time, so the default is also the bar that a first result must beat.
  WriteIfMissing(TIME_MINIGAME_01, 59);
  WriteIfMissing(TIME_MINIGAME_02, 59);
  WriteIfMissing(TIME_MINIGAME_03, 59);
  WriteIfMissing(COOKIE_COUNT, 0);
}

void Store::DestroyAllSavedData() {
  if (preferences) preferences->DeleteAll();
}

bool Store::IsSwitchOn(const std::string& key) {
  // Without this check an unbound store would report the switch as on, since the write below would
  // do nothing and true would still be returned.
  if (!preferences) return false;
  if (Has(key)) return Read(key) != 0;
  // This relies on the missing key reading as 0, which ChangeSwitch turns into 1.
  ChangeSwitch(key);
  return true;
}

// Any nonzero value counts as on: 5 becomes 0, and 0 becomes 1.
void Store::ChangeSwitch(const std::string& key) { Write(key, Read(key) != 0 ? 0 : 1); }

bool Store::IsMusicOn() { return IsSwitchOn(MUSIC_STATE); }
void Store::ChangeMusicState() { ChangeSwitch(MUSIC_STATE); }
bool Store::IsSFXOn() { return IsSwitchOn(SFX_STATE); }
void Store::ChangeSFXState() { ChangeSwitch(SFX_STATE); }
bool Store::IsMenuMusicOn() { return IsSwitchOn(MENU_MUSIC); }
void Store::ChangeMenuMusicState() { ChangeSwitch(MENU_MUSIC); }

void Store::UnlockLevel(int level) {
  if (const std::string* key = LevelKey(unlockLevelKeys, level)) Write(*key, 1);
}

bool Store::IsThisLevelUnlock(int level) {
  const std::string* key = LevelKey(unlockLevelKeys, level);
  return key && Read(*key) == 1;
}

void Store::SaveIceCreamBalls(int level, int iceCreamBallsSaved) {
  const std::string* key = LevelKey(countLevelKeys, level);
  // Only a strictly higher count is written: with 7 stored, 5 and 7 change nothing and 9 replaces
  // it.
  if (key && Read(*key) < iceCreamBallsSaved) Write(*key, iceCreamBallsSaved);
}

int Store::BestIceCreamBalls(int level) {
  const std::string* key = LevelKey(countLevelKeys, level);
  return key ? Read(*key) : 0;
}

int Store::CountAllVanillaIceCreams() {
  // Ten stored values can exceed the int range together, so they are added in 64 bits and
  // saturated once at the end.
  std::int64_t total = 0;
  for (const std::string* key : countLevelKeys) total += Read(*key);
  return Saturated(total);
}

void Store::SaveCookies(int cookies) {
  // The balance is widened before the addition, not after, so the sum itself cannot overflow. A
  // negative argument lowers the balance.
  Write(COOKIE_COUNT, Saturated(std::int64_t{Read(COOKIE_COUNT)} + cookies));
}

int Store::GetCookiesCount() { return Read(COOKIE_COUNT); }

// Checks everything before writing, so a refusal leaves both the unlock flag and the balance
// alone. A balance equal to the price is enough: 620 cookies less 500 for 1001 leave 120.
bool Store::BuyMinigame(int minigameCode) {
  const Minigame* minigame = FindMinigame(minigameCode);
  if (!minigame || minigame->price == 0 || GetCookiesCount() < minigame->price) return false;
  UnlockMiniGame(minigameCode);
  Write(COOKIE_COUNT, GetCookiesCount() - minigame->price);
  return true;
}

std::string Store::GetMinigameName(std::string_view minigameCode) {
  const Minigame* minigame = FindMinigame(minigameCode);
  return std::string(minigame ? minigame->name : " ");
}

int Store::GetMinigamePrice(std::string_view minigameCode) {
  const Minigame* minigame = FindMinigame(minigameCode);
  // An unknown code answers 0, the same as a minigame that is not for sale, so a price of 0 does
  // not mean free to buy.
  return minigame ? minigame->price : 0;
}

// Sets the flag without looking at price or balance; BuyMinigame does those checks, and the video
// reward needs none.
void Store::UnlockMiniGame(int miniGame) {
  if (const Minigame* minigame = FindMinigame(miniGame)) Write(*minigame->unlockKey, 1);
}

void Store::LockMiniGame(int miniGame) {
  if (const Minigame* minigame = FindMinigame(miniGame)) Write(*minigame->unlockKey, 0);
}

bool Store::IsThisMinigameUnlock(int miniGame) {
  const Minigame* minigame = FindMinigame(miniGame);
  return minigame && Read(*minigame->unlockKey) == 1;
}

void Store::SaveTimeMiniGame(int time) {
  // Lower is better: against the default of 59, a time of 42 is stored and 60 is not.
  if (Read(TIME_MINIGAME_01) > time) Write(TIME_MINIGAME_01, time);
}

// The level is stored as given, with no check against the range 1 to 10.
void Store::SetConeSelectorLevel(int level) { Write(VANILLA_WORLD_ACTUAL_LEVEL, level); }

int Store::GetConeSelectorLevel() { return Read(VANILLA_WORLD_ACTUAL_LEVEL); }

// The binding is tested first because an unbound Read answers 0, which would pass for a demo
// already won.
bool Store::IsDemoAlreadyBeenPlayed() { return preferences && Read(DEMO_ACTIVE) == 0; }

void Store::InActiveDemoLevel() { Write(DEMO_ACTIVE, 0); }

}  // namespace Misc
