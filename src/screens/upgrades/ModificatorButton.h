// One row of the modificators tab: its level is bought with money, takes effect after a timed upgrade,
// and crystals can finish that upgrade at once.
#pragma once

#include "core/data/DataListeners.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/upgrades/PriceTag.h"
#include "simulation/modificators/IModificatorRow.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

/// Sits on the row's root.
class ModificatorButton : public Component,
                          public IModificatorRow,
                          public IMoneyListener,
                          public ILanguageListener {
 public:
  // Keeps a reference to the controller, which therefore has to outlive the row.
  explicit ModificatorButton(ModificatorsController& controller);

  // Has to run before the row is used: until then the type is None and the text keys are empty.
  void Init(ModificatorType type);
  void Upgrade();
  void SpeedingUpgrade();
  void DisplayInfo();
  void CheckCost();

  ModificatorType TypeModificator() const override { return typeModificator; }
  bool IsStopUpgrade() const override { return isStopUpgrade; }
  // Takes the seconds still left, not those elapsed. UpdateInfo calls it too, so a running upgrade
  // shows its progress at once.
  void UpdateTimer(double remainingSeconds) override;
  void UpdateInfo() override;
  // Receives changes of money and of crystals alike.
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  bool IsUpgrading() const { return isUpgrading; }
  bool IsMax() const { return isMax; }
  /// What finishing the running upgrade costs now, from the controller.
  int64_t CostHardUpgrade() const { return controller.GetSpeedUpPrice(typeModificator); }

  std::string keyLevel = "lvl";
  std::string buttonClickAudioClip = "click";
  PriceLooks looks;
  // Replaces one colour name; the other settings keep the defaults of PriceLooks.
  PriceLooks speedingLooks{.canBuyTransformColor = "crystal"};

 protected:
  void OnDestroy() override;

 private:
  void SetLocalization();
  void ShowSpeedingPrice();
  std::string LevelText() const;

  ModificatorsController& controller;
  Label& titleText;
  Label& levelText;
  Label& costText;
  Label& costSpeedingUpgradeText;
  Label& timerText;
  Image& iconImage;
  Button& upgradeButton;
  Button& infoButton;
  Button& speedingButton;
  Widget& panelDefault;
  Widget& panelUpgrade;
  Slider& timerSlider;
  Widget& panelMaxUpgrade;
  Widget& panelDefaultUpgrade;
  // Keys, not translated texts, so a language change can look the words up again.
  std::string keyTitle;
  std::string keyDescr;
  ModificatorType typeModificator = ModificatorType::None;
  // Money price as of the last UpdateInfo. CheckCost compares it with the balance, and Upgrade
  // uses it for the offer.
  int64_t cost = 0;
  bool isStopUpgrade = false;
  // Copied from the controller's record, so it changes only when UpdateInfo runs.
  bool isUpgrading = false;
  bool isMax = false;
  // Full length of the upgrade in seconds, by which UpdateTimer divides the time left.
  float timeUpgrade = 0;
};

}  // namespace verdantOrb
