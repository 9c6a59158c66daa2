// The permanent-bonus screen of the menu and the game: one row per bonus, bought with crystals.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "screens/bars/MoneyViewer.h"
#include "simulation/bonuses/BonusStatisticsController.h"

namespace verdantOrb {

class UpgradeBonusButton;

class ScreenUpgradeBonus : public GUIScreen {
 public:
  ScreenUpgradeBonus();

  /// Its rows come from the controller each time that is initialised. In the menu, where nothing else
  /// initialises it, the screen does so when it first opens.
  void Bind(BonusStatisticsController& controller, bool isInitOnShow);
  void CreateUpgrade(BonusStaticType type, BonusStatisticsController& controller);
  void Close();

  void OnShow() override;
  /// Hides it without a sound.
  void BackButton() override;
  /// The bonuses' tip, which the menu asks for once a run has earned crystals.
  void ShowTips() override;

  const std::vector<UpgradeBonusButton*>& UpgradeButtons() const { return upgradeButtons; }

 protected:
  void OnStart() override;
  void OnUpdate() override { moneyHardViewer.UpdateMoney(); }
  void OnDestroy() override { moneyHardViewer.Release(); }

 private:
  Button& closeButton;
  Widget& contentUpgrade;
  MoneyViewer moneyHardViewer;
  std::vector<UpgradeBonusButton*> upgradeButtons;
  BonusStatisticsController* controller = nullptr;
  bool isInitOnShow = false;
};

}  // namespace verdantOrb
