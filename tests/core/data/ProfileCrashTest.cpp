#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "ProfileStoreTest.h"

namespace verdantOrb::testing_data {
namespace {

using ProfileCrashTest = ProfileStoreTest;

/// Another process saves without pause and is killed at random moments; the file it leaves is always a
/// whole profile, the old one or a new one, and so is the backup.
TEST_F(ProfileCrashTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewProfile) {
  constexpr int kRounds = 12;
  constexpr int64_t kCrystalsPerRound = 1'000'000;
  DataManager& store = StartStore();
  ASSERT_TRUE(store.Save());
  std::mt19937 random(20300115);
  int64_t lastSeen = kStartCrystals;

  for (int round = 1; round <= kRounds; ++round) {
    const int64_t first = round * kCrystalsPerRound;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int64_t crystals = first;; ++crystals) {
        store.SetHardMoney(crystals);
        store.Save();
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(2'000, 40'000)(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const auto saved = OnDisk(File());
    ASSERT_TRUE(saved) << "round " << round;
    const int64_t crystals = saved->PlayerData->HardMoney;
    EXPECT_TRUE(crystals == lastSeen || (crystals >= first && crystals < first + kCrystalsPerRound))
        << "round " << round << ": " << crystals;
    EXPECT_TRUE(OnDisk(Backup())) << "round " << round;
    lastSeen = crystals;
  }

  RestartEngine();
  EXPECT_EQ(StartStore().HardMoney(), lastSeen);
  EXPECT_FALSE(engine::FileExists(dataFolder.path / "MainProfile.json.damaged-1"));
}

}  // namespace
}  // namespace verdantOrb::testing_data
