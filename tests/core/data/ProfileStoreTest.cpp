/*
 * Starts the profile store on a small, known default profile and reads saved profiles back from
 * disk for comparison. Tests call StartStore first, then change the store, and look at the result
 * through OnDisk, or through EventuallyOnDisk when the write runs in the background.
 */
#include "ProfileStoreTest.h"

#include <chrono>
#include <thread>

#include "core/helpers/CustomToast.h"

namespace verdantOrb::testing_data {

DefaultProfile ProfileStoreTest::SmallProfile() {
  DefaultProfile profile;
  profile.profileData->PlayerData->HardMoney = kStartCrystals;
  profile.profileData->VerdantOrbData->Money = kStartMoney;
  return profile;
}

DataManager& ProfileStoreTest::StartStore(std::string_view languageCode) {
  DataManager& store = DataManager::Instance();
  store.Init("MainProfile", false, SmallProfile(), languageCode);
  RunFrames(1);
  return store;
}

Live<GameData> ProfileStoreTest::OnDisk(const engine::Path& file) {
  const auto text = engine::ReadFile(file);
  return text ? SaveFormat::Decode(*text) : nullptr;
}

bool ProfileStoreTest::EventuallyOnDisk(const std::function<bool(const GameData&)>& holds) const {
  // Polls up to 300 times with 10 ms between tries, so it gives up after about three seconds. A
  // file that is missing or does not decode counts as not written yet.
  for (int attempt = 0; attempt < 300; ++attempt) {
    const auto profile = OnDisk(File());
    if (profile && holds(*profile)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

const engine::Label& ProfileStoreTest::AddToastOverlay() {
  auto& overlay = engine::Scenes().Root().AddChild<engine::Widget>("toast");
  const auto& text = overlay.AddChild<engine::Label>("text");
  overlay.Add<CustomToast>();
  return text;
}

}  // namespace verdantOrb::testing_data
