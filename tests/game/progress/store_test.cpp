/*
 * Checks the progress store, a set of static functions that read and write named integers in a
 * preferences object. Each test binds a memory-only preferences object, calls the store, and
 * compares both the stored values and the exact list of writes. Comparing writes shows what values
 * alone cannot: the order of two writes, or that a call wrote nothing. The binding is shared by
 * the whole program, so it is undone at the end of each bound object's life. The last test covers
 * the store with nothing bound.
 */
#include "game/progress/store.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/preferences.hpp"

namespace {

using Misc::Store;
using Values = std::map<std::string, std::int32_t, std::less<>>;
using Writes = std::vector<std::pair<std::string, int>>;

// A memory-only preferences store bound to the progress store, noting every write.
struct BoundStore {
  explicit BoundStore(const Values& stored = {}) {
    // Stored before the write hook is set, so the starting values do not show up in the list of
    // writes.
    for (const auto& [key, value] : stored) preferences.SetInt(key, value);
    // The hook keeps the address of this object, which therefore must stay where it was built.
    preferences.OnWrite = [this](const std::string& key, std::int32_t value) {
      writes.emplace_back(key, value);
    };
    Store::Use(&preferences);
  }
  // Leaves the store unbound, as it would otherwise point to destroyed preferences. It clears the
  // binding whoever set it, so two of these objects must not overlap.
  ~BoundStore() { Store::Use(nullptr); }

  const Values& Stored() const { return preferences.Values(); }

  engine::Logger log;
  engine::Preferences preferences{log};
  Writes writes;
};

std::string N(int level) { return std::to_string(level); }

// A fresh installation's keys and defaults, in the order the start-up fill writes them.
Writes FreshDefaults() {
  Writes defaults;
  // All ten level flags come first, then all ten counts. With the nine keys below that makes 29.
  for (const char* prefix : {"vanillaWorldNivel", "countVanillaWorldNivel"}) {
    for (int level = 1; level <= 10; ++level) defaults.emplace_back(prefix + N(level), 0);
  }
  const Writes rest = {{"vanillaWorldActualLevel", 1},
                       {"demoActive", -1},
                       {"miniGame01", 1},
                       {"miniGame02", 0},
                       {"miniGame03", 0},
                       {"timeMiniGame01", 59},
                       {"timeMiniGame02", 59},
                       {"timeMiniGame03", 59},
                       {"cookieCount", 0}};
  defaults.insert(defaults.end(), rest.begin(), rest.end());
  return defaults;
}

TEST(ProgressStore, FirstRunWritesEveryDefaultInOrderAndLaterRunsNothing) {
  BoundStore store;
  Store::InitializeWorldVariables();

  const Writes defaults = FreshDefaults();
  // Compares the order as well, whereas the map comparison below looks only at the final values.
  EXPECT_EQ(store.writes, defaults);
  EXPECT_EQ(store.Stored(), Values(defaults.begin(), defaults.end()));
  EXPECT_EQ(store.Stored().size(), 29u);
  for (const char* key : {"music", "sfx", "menuMusic"}) EXPECT_FALSE(store.preferences.HasKey(key));

  // These answers follow from the defaults: level 1 is stored as 0, miniGame01 as 1, miniGame02 as
  // 0, and a demo state of -1 does not count as played.
  EXPECT_FALSE(Store::IsThisLevelUnlock(1));
  EXPECT_TRUE(Store::IsThisMinigameUnlock(1000));
  EXPECT_FALSE(Store::IsThisMinigameUnlock(1001));
  EXPECT_FALSE(Store::IsDemoAlreadyBeenPlayed());

  // Emptied so that only the writes of the second run are counted.
  store.writes.clear();
  Store::InitializeWorldVariables();
  EXPECT_TRUE(store.writes.empty());
}

TEST(ProgressStore, StartUpFillLeavesExistingProgressAlone) {
  const Values progress = {{"cookieCount", 120},
                           {"demoActive", 0},
                           {"miniGame01", 0},
                           {"vanillaWorldNivel4", 1},
                           {"music", 0}};
  BoundStore store(progress);
  Store::InitializeWorldVariables();

  const Writes defaults = FreshDefaults();
  Values expected(defaults.begin(), defaults.end());
  for (const auto& [key, value] : progress) expected[key] = value;
  EXPECT_EQ(store.Stored(), expected);
  // Four of the five stored keys are among the 29 defaults, which leaves 25 to write. The music
  // key has no default and so does not lower the number.
  EXPECT_EQ(store.writes.size(), 25u);
}

TEST(ProgressStore, SwitchesAreCreatedOnByTheirFirstQueryAndToggleToZeroOrOne) {
  // The three switches follow the same rules, so each is reached through function pointers and run
  // through the same three blocks. Every block destroys its store before the next one binds.
  const struct {
    const char* key;
    bool (*isOn)();
    void (*change)();
  } switches[] = {
      {"music", Store::IsMusicOn, Store::ChangeMusicState},
      {"sfx", Store::IsSFXOn, Store::ChangeSFXState},
      {"menuMusic", Store::IsMenuMusicOn, Store::ChangeMenuMusicState},
  };
  for (const auto& toggle : switches) {
    SCOPED_TRACE(toggle.key);
    {
      BoundStore store;
      // A plain query has a side effect: with no stored value it writes 1 and answers true.
      EXPECT_TRUE(toggle.isOn());
      EXPECT_EQ(store.Stored(), (Values{{toggle.key, 1}}));
      toggle.change();
      EXPECT_EQ(store.preferences.GetInt(toggle.key), 0);
      EXPECT_FALSE(toggle.isOn());
      toggle.change();
      EXPECT_EQ(store.preferences.GetInt(toggle.key), 1);
    }
    {
      // A value other than 0 counts as on and is not corrected by the query. Toggling turns 5 into
      // 0, not into -5 or 4.
      BoundStore store({{toggle.key, 5}});
      EXPECT_TRUE(toggle.isOn());
      EXPECT_TRUE(store.writes.empty());
      toggle.change();
      EXPECT_EQ(store.preferences.GetInt(toggle.key), 0);
    }
    {
      BoundStore store;
      // Toggling a switch that was never queried creates it as 1. It is not first taken as on and
      // then turned off.
      toggle.change();
      EXPECT_EQ(store.Stored(), (Values{{toggle.key, 1}}));
    }
  }
}

TEST(ProgressStore, LevelNumbersOneToTenMapToTheirOwnKeys) {
  BoundStore store;
  for (int level = 1; level <= 10; ++level) {
    Store::UnlockLevel(level);
    Store::SaveIceCreamBalls(level, level * 10);
  }
  Values expected;
  for (int level = 1; level <= 10; ++level) {
    expected["vanillaWorldNivel" + N(level)] = 1;
    expected["countVanillaWorldNivel" + N(level)] = level * 10;
    EXPECT_TRUE(Store::IsThisLevelUnlock(level)) << level;
  }
  // Comparing the whole map also proves that no other key was written, for instance by level 10
  // landing on the key of level 1.
  EXPECT_EQ(store.Stored(), expected);
  // The sum of 10, 20 and so on up to 100.
  EXPECT_EQ(Store::CountAllVanillaIceCreams(), 550);
}

TEST(ProgressStore, OnlyExactlyOneUnlocksALevel) {
  // The values 2 and -1 show that the flag is compared with 1 and not merely tested for being
  // non-zero.
  for (const int stored : {1, 0, 2, -1}) {
    BoundStore store({{"vanillaWorldNivel3", stored}});
    EXPECT_EQ(Store::IsThisLevelUnlock(3), stored == 1) << stored;
  }
  BoundStore missing;
  EXPECT_FALSE(Store::IsThisLevelUnlock(3));
}

TEST(ProgressStore, LevelNumbersOutsideOneToTenTouchNothing) {
  // Both ends of the range are stored as unlocked. If 0 or 11 were moved to the nearest valid
  // level, the query below would answer true and the test would fail.
  BoundStore store({{"vanillaWorldNivel1", 1}, {"vanillaWorldNivel10", 1}});
  for (const int level : {0, 11, -1, 100}) {
    SCOPED_TRACE(level);
    Store::UnlockLevel(level);
    Store::SaveIceCreamBalls(level, 9);
    EXPECT_FALSE(Store::IsThisLevelUnlock(level));
  }
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(store.Stored().size(), 2u);
}

TEST(ProgressStore, SaveIceCreamBallsKeepsTheBestCount) {
  // A count is written only if it is strictly higher than the stored one, so 4 after 4 writes
  // nothing. With no stored value 4 is written, and 0 replaces -2.
  const struct {
    std::optional<int> stored;
    int saved;
    int expected;
    bool written;
  } cases[] = {
      {6, 4, 6, false},           {4, 4, 4, false}, {3, 4, 4, true},
      {std::nullopt, 4, 4, true}, {-2, 0, 0, true},
  };
  for (const auto& run : cases) {
    // The -99 only labels a run without a stored value in the failure message; it never reaches
    // the store.
    SCOPED_TRACE(std::to_string(run.stored.value_or(-99)) + " then " + N(run.saved));
    BoundStore store(run.stored ? Values{{"countVanillaWorldNivel2", *run.stored}} : Values{});
    Store::SaveIceCreamBalls(2, run.saved);
    EXPECT_EQ(store.preferences.GetInt("countVanillaWorldNivel2"), run.expected);
    EXPECT_EQ(store.writes.size(), run.written ? 1u : 0u);
  }
}

TEST(ProgressStore, CountAllVanillaIceCreamsAddsTheStoredCounts) {
  // Levels 4 to 10 have no stored count and add nothing, so the sum is 3 + 0 + 5.
  BoundStore store({{"countVanillaWorldNivel1", 3},
                    {"countVanillaWorldNivel2", 0},
                    {"countVanillaWorldNivel3", 5}});
  EXPECT_EQ(Store::CountAllVanillaIceCreams(), 8);
}

TEST(ProgressStore, CookiesAreAddedToTheBalanceAndSaturateAtTheLimits) {
  // The balance may go below zero: 120 - 200 gives -80. In the last two runs the true sum lies 53
  // and 52 beyond the 32-bit limits, and the result must stop at the limit instead of wrapping
  // round.
  const struct {
    std::optional<int> stored;
    int added;
    int expected;
  } cases[] = {
      {std::nullopt, 30, 30},
      {120, 30, 150},
      {120, -200, -80},
      {2147483600, 100, 2147483647},
      {-2147483600, -100, -2147483648},
  };
  for (const auto& run : cases) {
    SCOPED_TRACE(N(run.added));
    BoundStore store(run.stored ? Values{{"cookieCount", *run.stored}} : Values{});
    Store::SaveCookies(run.added);
    EXPECT_EQ(Store::GetCookiesCount(), run.expected);
  }
}

TEST(ProgressStore, BuyingChecksTheCodeAndTheBalanceThenUnlocksBeforePaying) {
  // Code 1001 costs 500 and 1002 costs 750. A balance equal to the price is enough, so 500 leaves
  // 0 while 499 is refused. Owning the minigame does not prevent a purchase: 800 still drops to
  // 50. Codes 1000 and 7 cannot be bought at any balance listed here.
  const struct {
    int code;
    int balance;
    bool alreadyUnlocked;
    bool bought;
    int balanceAfter;
  } cases[] = {
      {1001, 500, false, true, 0},       {1001, 499, false, false, 499},
      {1001, 2000, false, true, 1500},   {1002, 749, false, false, 749},
      {1002, 800, true, true, 50},       {1000, 100000, false, false, 100000},
      {7, 100000, false, false, 100000},
  };
  const std::map<int, std::string> unlockKeys = {
      {1000, "miniGame01"}, {1001, "miniGame02"}, {1002, "miniGame03"}};
  for (const auto& buy : cases) {
    SCOPED_TRACE(N(buy.code) + " with " + N(buy.balance));
    Values stored = {
        {"cookieCount", buy.balance}, {"miniGame01", 0}, {"miniGame02", 0}, {"miniGame03", 0}};
    if (buy.alreadyUnlocked) stored[unlockKeys.at(buy.code)] = 1;
    BoundStore store(stored);

    EXPECT_EQ(Store::BuyMinigame(buy.code), buy.bought);
    EXPECT_EQ(Store::GetCookiesCount(), buy.balanceAfter);
    if (buy.bought) {
      // The unlock must be the first write and the payment the second. The unlock is written even
      // when the flag was already 1.
      EXPECT_EQ(store.writes,
                (Writes{{unlockKeys.at(buy.code), 1}, {"cookieCount", buy.balanceAfter}}));
    } else {
      EXPECT_TRUE(store.writes.empty());
    }
  }
}

TEST(ProgressStore, MinigameNamesAndPricesMatchTheCodeTextExactly) {
  // Codes are compared as text, so a leading zero or a trailing space makes 1001 unknown. An
  // unknown code gives a single space as its name and 0 as its price. Code 1000 also costs 0, so a
  // price of 0 alone does not mark a code as unknown.
  const struct {
    const char* code;
    const char* name;
    int price;
  } cases[] = {
      {"1000", "¡Zombis, zombis!", 0},
      {"1001", "Rompe hielos", 500},
      {"1002", "Come galletas", 750},
      {"7", " ", 0},
      {"01001", " ", 0},
      {"1001 ", " ", 0},
      {"", " ", 0},
  };
  for (const auto& minigame : cases) {
    SCOPED_TRACE(std::string("\"") + minigame.code + "\"");
    EXPECT_EQ(Store::GetMinigameName(minigame.code), minigame.name);
    EXPECT_EQ(Store::GetMinigamePrice(minigame.code), minigame.price);
  }
}

TEST(ProgressStore, MinigameUnlockingUsesEachCodesKeyAndIgnoresOtherCodes) {
  const struct {
    int code;
    const char* key;
  } minigames[] = {{1000, "miniGame01"}, {1001, "miniGame02"}, {1002, "miniGame03"}};
  for (const auto& minigame : minigames) {
    SCOPED_TRACE(minigame.code);
    BoundStore store;
    Store::UnlockMiniGame(minigame.code);
    EXPECT_EQ(store.Stored(), (Values{{minigame.key, 1}}));
    EXPECT_TRUE(Store::IsThisMinigameUnlock(minigame.code));
    Store::LockMiniGame(minigame.code);
    EXPECT_EQ(store.Stored(), (Values{{minigame.key, 0}}));
    EXPECT_FALSE(Store::IsThisMinigameUnlock(minigame.code));
    // As with levels, only exactly 1 means unlocked.
    store.preferences.SetInt(minigame.key, 2);
    EXPECT_FALSE(Store::IsThisMinigameUnlock(minigame.code));
  }

  BoundStore store({{"miniGame01", 1}});
  // The neighbours of the valid range and the negative of a valid code must all miss. With
  // miniGame01 stored as 1, reading -1000 as 1000 would answer true.
  for (const int code : {999, 1003, 0, -1000}) {
    Store::UnlockMiniGame(code);
    Store::LockMiniGame(code);
    EXPECT_FALSE(Store::IsThisMinigameUnlock(code)) << code;
  }
  EXPECT_TRUE(store.writes.empty());
}

TEST(ProgressStore, MinigameTimeKeepsTheLowerTimeOfThePinataMinigame) {
  const struct {
    int time;
    int expected;
    bool written;
  } cases[] = {{60, 59, false}, {59, 59, false}, {45, 45, true}, {-1, -1, true}};
  // Only a strictly lower time is written: 59 on top of 59 writes nothing, 45 replaces it. No
  // lower bound applies, so -1 is stored too. The times of the other two minigames must stay at
  // 59.
  for (const auto& run : cases) {
    SCOPED_TRACE(run.time);
    BoundStore store({{"timeMiniGame01", 59}, {"timeMiniGame02", 59}, {"timeMiniGame03", 59}});
    Store::SaveTimeMiniGame(run.time);
    EXPECT_EQ(store.preferences.GetInt("timeMiniGame01"), run.expected);
    EXPECT_EQ(store.writes.size(), run.written ? 1u : 0u);
    EXPECT_EQ(store.preferences.GetInt("timeMiniGame02"), 59);
    EXPECT_EQ(store.preferences.GetInt("timeMiniGame03"), 59);
  }
}

TEST(ProgressStore, DemoIsPlayedOnlyWhenItsStateIsZero) {
  for (const int stored : {-1, 1, 0}) {
    BoundStore store({{"demoActive", stored}});
    EXPECT_EQ(Store::IsDemoAlreadyBeenPlayed(), stored == 0) << stored;
  }
  // Starts from the default state, so the call itself has to bring about the change from -1 to 0.
  BoundStore store({{"demoActive", -1}});
  Store::InActiveDemoLevel();
  EXPECT_EQ(store.preferences.GetInt("demoActive"), 0);
  EXPECT_TRUE(Store::IsDemoAlreadyBeenPlayed());
}

TEST(ProgressStore, UnboundStoreWritesNothingAndReadsFalseOrZero) {
  // Unbinds explicitly, so the test does not depend on which tests ran before it.
  Store::Use(nullptr);
  Store::InitializeWorldVariables();
  Store::DestroyAllSavedData();
  Store::ChangeMusicState();
  Store::UnlockLevel(1);
  Store::SaveIceCreamBalls(1, 5);
  Store::SaveCookies(10);
  Store::UnlockMiniGame(1001);
  Store::LockMiniGame(1000);
  Store::SaveTimeMiniGame(-5);
  Store::SetConeSelectorLevel(3);
  Store::InActiveDemoLevel();
  // An unbound store answers false here, while a bound one without the key would create the switch
  // and answer true.
  EXPECT_FALSE(Store::IsMusicOn());
  EXPECT_FALSE(Store::IsSFXOn());
  EXPECT_FALSE(Store::IsMenuMusicOn());
  EXPECT_FALSE(Store::IsThisLevelUnlock(1));
  EXPECT_EQ(Store::CountAllVanillaIceCreams(), 0);
  EXPECT_EQ(Store::GetCookiesCount(), 0);
  EXPECT_FALSE(Store::BuyMinigame(1001));
  EXPECT_FALSE(Store::IsThisMinigameUnlock(1000));
  EXPECT_EQ(Store::GetConeSelectorLevel(), 0);
  EXPECT_FALSE(Store::IsDemoAlreadyBeenPlayed());
  // Names come from the code text alone and so need no preferences.
  EXPECT_EQ(Store::GetMinigameName("1001"), "Rompe hielos");
}

}  // namespace
