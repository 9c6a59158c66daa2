// One row of the permanent-bonus screen: each level is bought at once with crystals.
#pragma once

#include "core/data/DataListeners.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/upgrades/PriceTag.h"
#include "simulation/bonuses/BonusStatisticsController.h"

namespace verdantOrb {

/// Sits on the row's root.
class UpgradeBonusButton : public Component, public IMoneyListener, public ILanguageListener {
 public:
  UpgradeBonusButton();

  void Init(BonusStaticType type, BonusStatisticsController& controller);
  void UpdateInfo();
  void CheckCost();
  void Upgrade();

  // The amounts passed in are ignored, because CheckCost reads the current balance itself.
  void OnMoneyChange(int64_t /*newMoney*/, int64_t /*oldMoney*/) override { CheckCost(); }
  void OnLanguageChange(TypeLanguageEnum /*newLanguage*/) override { SetLocalization(); }

  BonusStaticType TypeBonus() const { return typeBonus; }
  bool IsMax() const { return isMax; }

  std::string keyLevel = "lvl";
  std::string keyMaxLvl = "max_level";
  std::string buttonClickAudioClip = "click";
  // Only the payable button panel differs from the defaults; the other three looks stay those of
  // PriceLooks.
  PriceLooks looks{.canBuyTransformColor = "crystal"};

 protected:
  void OnDestroy() override;

 private:
  void SetLocalization();

  Image& iconImage;
  Label& titleText;
  Label& levelText;
  Label& costText;
  Label& descriptionText;
  Label& maxUpgradeText;
  Button& upgradeButton;
  Widget& panelMaxUpgrade;
  Widget& panelDefaultUpgrade;
  // Filled by UpdateInfo from the bonus configuration and translated in SetLocalization; empty
  // until then.
  std::string keyTitle;
  std::string keyDescription;
  BonusStaticType typeBonus = BonusStaticType::CashBonus;
  // Not owned, and null until Init; UpdateInfo and Upgrade test it, since listeners may call the
  // row earlier.
  BonusStatisticsController* controller = nullptr;
  // Price in crystals of the next level, as last read by UpdateInfo; it is compared with the
  // balance only while isMax is false.
  int64_t cost = 0;
  bool isMax = false;
};

}  // namespace verdantOrb
