/*
 * Shows one row per permanent bonus, made when the bound controller announces a bonus type. Bind
 * must come before the first showing if the screen is to start the controller itself. The rows
 * belong to contentUpgrade, while upgradeButtons only points at them, so both are emptied
 * together.
 */
#include "screens/upgrades/ScreenUpgradeBonus.h"

#include "core/screens/GUIController.h"
#include "core/screens/SituationalTips.h"
#include "engine/files/Config.h"
#include "engine/ui/LayoutFile.h"
#include "screens/upgrades/UpgradeBonusButton.h"

namespace verdantOrb {

ScreenUpgradeBonus::ScreenUpgradeBonus()
    : closeButton(Part<Button>("closeButton")),
      contentUpgrade(Part("contentUpgrade")),
      moneyHardViewer(&Part<Label>("moneyHardViewer"), MoneyType::Hard) {
  closeButton.onClick.DisconnectAll();
  closeButton.onClick.Connect(*this, [this] { Close(); });
}

void ScreenUpgradeBonus::BackButton() { GUIController::Instance().HideScreen(*this); }

void ScreenUpgradeBonus::Bind(BonusStatisticsController& bonuses, bool initOnShow) {
  controller = &bonuses;
  isInitOnShow = initOnShow;
  // The handler uses the stored controller, so it must be set by the time a bonus is announced.
  bonuses.onCreateUpgrade.Connect(*this, [this](BonusStaticType type) { CreateUpgrade(type, *controller); });
}

void ScreenUpgradeBonus::CreateUpgrade(BonusStaticType type, BonusStatisticsController& bonuses) {
  // A second initialisation of the controller makes the rows afresh.
  if (!upgradeButtons.empty() && upgradeButtons.front()->TypeBonus() == type) {
    // The type of the first row coming again marks a new round: with rows A, B, C, a second A
    // clears all three, and B and C then follow as new rows.
    contentUpgrade.DestroyChildren();
    upgradeButtons.clear();
  }
  Widget& row = LoadLayout("components/BonusRow", contentUpgrade);
  row.name = NameOf(type);
  auto& button = row.Add<UpgradeBonusButton>();
  button.Init(type, bonuses);
  upgradeButtons.push_back(&button);
}

void ScreenUpgradeBonus::OnStart() { moneyHardViewer.Init(); }

void ScreenUpgradeBonus::OnShow() {
  // Rows that already exist mean the controller has been initialised, so opening the screen again
  // doesn't repeat it.
  if (controller && isInitOnShow && upgradeButtons.empty()) {
    controller->Init(LoadConfig<BonusStaticsConfig>(kBonusesConfigFile));
  }
  Sounds().Play(openScreenAudioClip);
}

void ScreenUpgradeBonus::ShowTips() {
  ShowStepTip("ScreenUpgradeBonus", StepTutorEnum::Step10, {}, [] { CompleteStep(StepTutorEnum::Step10); });
}

void ScreenUpgradeBonus::Close() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

}  // namespace verdantOrb
