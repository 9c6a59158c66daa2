/*
 * Shows the popup of a lost run and carries out its two ways out, the menu or a restart. Both pass
 * through BeginLeaving, so the first one to run decides and a later tap on either does nothing.
 * Going to the menu deletes the saved planet and asks for the tutorial again, while a restart does
 * neither here.
 */
#include "screens/end/ScreenLose.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "screens/common/ReturnToMenu.h"

namespace verdantOrb {

ScreenLose::ScreenLose()
    : menuButton(Part<Button>("menuButton")), exitLoadTransform(Part("exitLoadTransform")) {
  menuButton.onClick.DisconnectAll();
  menuButton.onClick.Connect(*this, [this] { ReturnMenu(); });
  // A mode with no place in the layout is skipped. Of the buttons made, just the current mode's is
  // shown.
  for (const ModeGame mode : MembersOf<ModeGame>()) {
    Node* place = Root().TryFind(fmt::format("restartButtons/{}", NameOf(mode)));
    if (!place) continue;
    auto& button = place->Add<SelectModeButton>(mode);
    const bool isCurrent = mode == GameManager::Instance().CurrentModeGame;
    place->SetActive(isCurrent);
    button.Init([this](ModeGame chosen) { RestartGame(chosen); });
    restartButtons.push_back(&button);
  }
  exitLoadTransform.SetActive(false);
}

bool ScreenLose::BeginLeaving() {
  // The exchange returns the old flag: false on the first call, which goes on, and true from then
  // on.
  if (std::exchange(isLeaving, true)) return false;
  PlayClick();
  return true;
}

void ScreenLose::ReturnMenu() {
  if (!BeginLeaving()) return;
  DataManager::Instance().DeleteSavePlanet();
  GameManager::Instance().isNeedTutor = true;
  LeaveRun(*this, exitLoadTransform, [] { GameManager::Instance().LoadMenu(); });
}

void ScreenLose::RestartGame(ModeGame) {
  // The restart is of the mode being played, whichever button asked.
  if (!BeginLeaving()) return;
  LeaveRun(*this, exitLoadTransform, [] { GameManager::Instance().Restart(); });
}

void ScreenLose::OnDestroy() {
  for (SelectModeButton* button : restartButtons) button->Destroy();
}

}  // namespace verdantOrb
