/*
 * Forwards a press on the mode button to the action given to Init, which must run before a press
 * has an effect, while Destroy ends the mode listening that Init began.
 */
#include "screens/menu/SelectModeButton.h"

namespace verdantOrb {

SelectModeButton::SelectModeButton(ModeGame TypeModeGame)
    : TypeModeGame(TypeModeGame), selectModeButton(node.Find<Button>("selectModeButton")) {}

void SelectModeButton::OnModeChange(const Live<GameModeData>&) {}

void SelectModeButton::Init(std::function<void(ModeGame)> startGameAction) {
  selectAction = std::move(startGameAction);
  selectModeButton.onClick.DisconnectAll();
  // SelectMode is virtual, so the god button's override runs from this same binding.
  selectModeButton.onClick.Connect(*this, [this] { SelectMode(); });
  DataManager::Instance().AddModeListener(*this);
}

void SelectModeButton::Destroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveModeListener(*this);
}

void SelectModeButton::SelectMode() {
  if (selectAction) selectAction(ModeGame::Default);
}

void SelectGodModeButton::SelectMode() {
  if (selectAction) selectAction(ModeGame::GodMode);
}

}  // namespace verdantOrb
