/*
 * Refreshes a badge from the bonus statistics: a level above 0 shows it and fills whichever of its
 * icon, title and button are set, while a missing or zero level hides it and stops there.
 */
#include "screens/bars/InfoBonusEvent.h"

#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"

namespace verdantOrb {

void InfoBonusEvent::CheckInfo() {
  if (!panel || !VerdantGame::IsAwake()) return;
  auto& bonuses = VerdantGame::Instance().BonusStatisticsController();
  const BonusStaticLevel* level = bonuses.GetInfoLevelBonus(typeBonus);
  panel->SetActive(level && level->Lvl > 0);
  if (!panel->IsActiveSelf()) return;
  if (const BonusStaticConfig* config = bonuses.GetConfigBonus(typeBonus)) {
    if (IconImage) IconImage->SetIcon(config->icon);
    if (title) title->SetText(QTools::QLocalizationManager::Instance().GetLocalText(config->KeyDescription));
  }
  ClickButton();
}

void InfoBonusEvent::ClickButton() {
  if (!OpenButton) return;
  // The bar repeats CheckInfo after each bonus upgrade, so the old handler goes first and one tap
  // opens the screen once.
  OpenButton->onClick.DisconnectAll();
  OpenButton->onClick.Connect(*OpenButton,
                              [] { GUIController::Instance().ShowScreen("ScreenUpgradeBonus", false); });
}

}  // namespace verdantOrb
