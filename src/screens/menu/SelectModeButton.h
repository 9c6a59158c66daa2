// A mode button of the menu and of the lose screen: starts a run of its mode.
#pragma once

#include <functional>

#include "core/data/DataManager.h"
#include "core/game/GameState.h"
#include "engine/ui/Button.h"

namespace verdantOrb {

/// Sits on a node that holds a button named "selectModeButton".
class SelectModeButton : public Component, public IModeGameListener {
 public:
  explicit SelectModeButton(ModeGame TypeModeGame);

  void OnModeChange(const Live<GameModeData>& gameModeData) override;
  /// Binds the button to SelectMode and listens to the mode records.
  virtual void Init(std::function<void(ModeGame)> startGameAction);
  virtual void Destroy();
  virtual void SelectMode();

  ModeGame TypeModeGame;
  Button& selectModeButton;

 protected:
  std::function<void(ModeGame)> selectAction;
};

class SelectGodModeButton : public SelectModeButton {
 public:
  SelectGodModeButton() : SelectModeButton(ModeGame::GodMode) {}
  void SelectMode() override;
};

}  // namespace verdantOrb
