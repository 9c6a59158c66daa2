// A running engine with the profile store on a small default profile of the tests' own.
#pragma once

#include <functional>

#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace verdantOrb::testing_data {

class ProfileStoreTest : public testing_support::EngineTest {
 protected:
  static constexpr int64_t kStartCrystals = 7;
  static constexpr int64_t kStartMoney = 100;

  static DefaultProfile SmallProfile();

  /// Made, told its profile and run for one frame, which loads it.
  DataManager& StartStore(std::string_view languageCode = "EN");

  engine::Path File() const { return dataFolder.path / "MainProfile.json"; }
  engine::Path Backup() const { return dataFolder.path / "MainProfile.json.backup"; }
  /// None when the file is missing or no profile.
  static Live<GameData> OnDisk(const engine::Path& file);
  /// Waits a while for a write in the background to reach the disk.
  bool EventuallyOnDisk(const std::function<bool(const GameData&)>& holds) const;

  /// The scene's toast overlay; its label shows the last toast.
  const engine::Label& AddToastOverlay();
};

}  // namespace verdantOrb::testing_data
