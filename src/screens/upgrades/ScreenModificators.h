// The modificators tab, which the game opens on: one row per upgradable modificator of the mode.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

class ModificatorButton;

class ScreenModificators : public GUIScreen, public IDisplayModificators {
 public:
  ScreenModificators();

  void OnAddModificator(const Live<ModificatorInfoData>& modificatorInfoData) override;
  /// Counts the achievement when every row is at its top and none is upgrading.
  void CheckAchievementUpdate();
  void ShowInfo();
  void OnShow() override;

  const std::vector<ModificatorButton*>& UpgradeButtons() const { return upgradeButtons; }

  std::string keyInfoTitle = "mods_info_title";
  std::string keyInfoDescr = "mods_info_text";
  std::string keyClose = "close";

 private:
  Widget& contentUpgrade;
  Button& infoButton;
  std::vector<ModificatorButton*> upgradeButtons;
};

}  // namespace verdantOrb
