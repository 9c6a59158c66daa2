/*
 * Builds the rows of the modificators tab as the controller announces them, and watches for the
 * moment when all are at their top. The constructor signs up with the controller; each announced
 * record becomes a row in OnAddModificator and is kept in upgradeButtons. A finished upgrade first
 * refreshes its row, then the achievement is checked over the whole list.
 */
#include "screens/upgrades/ScreenModificators.h"

#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/upgrades/ModificatorButton.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {
namespace {

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace

ScreenModificators::ScreenModificators()
    : contentUpgrade(Part("contentUpgrade")), infoButton(Part<Button>("infoButton")) {
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfo(); });
  // Without a running game there is no controller to ask, so the tab keeps just its info button
  // and stays without rows.
  if (!VerdantGame::IsAwake()) return;
  ModificatorsController& controller = VerdantGame::Instance().ModificatorsController();
  controller.AddDisplayModificatorListener(*this);
  // Whether sped up or run out, a finished upgrade is checked once, on the rows as they now are.
  controller.onUpgradeFinished.Connect(*this, [this](ModificatorType type) {
    // The rows must be refreshed before the check below, which reads IsMax and IsUpgrading from
    // them.
    for (ModificatorButton* row : upgradeButtons) {
      if (row->TypeModificator() == type) row->UpdateInfo();
    }
    CheckAchievementUpdate();
  });
}

void ScreenModificators::OnAddModificator(const Live<ModificatorInfoData>& record) {
  ModificatorsController& controller = VerdantGame::Instance().ModificatorsController();
  Widget& row = LoadLayout("components/ModificatorRow", contentUpgrade);
  // Rows are named by their modificator, so that "ScreenModificators/Mod1/upgradeButton" finds one.
  row.name = NameOf(record->ModificatorType);
  auto& button = row.Add<ModificatorButton>(controller);
  // The button gets its type before it joins the list and before the controller checks it, since
  // both the finish handler and the controller work by that type.
  button.Init(record->ModificatorType);
  upgradeButtons.push_back(&button);
  controller.CheckUpgrade(button);
}

void ScreenModificators::CheckAchievementUpdate() {
  for (const ModificatorButton* row : upgradeButtons) {
    // One row below its top, or still upgrading, ends the check with nothing counted.
    if (!row->IsMax() || row->IsUpgrading()) return;
  }
  if (AchievementsController::IsAwake()) {
    AchievementsController::Instance().Increment(StatisticValues::UpgradeFullAllMod, 1);
  }
}

void ScreenModificators::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Text(keyInfoTitle), Text(keyInfoDescr), Text(keyClose));
}

void ScreenModificators::OnShow() { Sounds().Play(openScreenAudioClip); }

}  // namespace verdantOrb
