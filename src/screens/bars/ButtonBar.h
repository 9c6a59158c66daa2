// A tab of the bottom bar: it selects its screen, shows the selected mark, and pulses for attention.
//
// The tabs differ only in the screen they open, so they share one implementation and keep their names.
#pragma once

#include <string>

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"

namespace verdantOrb {

class ScreenBottomBar;

/// Sits on the tab's button; its selected mark is the child "mark".
class ButtonBar : public Component {
 public:
  explicit ButtonBar(std::string screenName);

  void Init(ScreenBottomBar& bar) { screenBottomBar = &bar; }
  /// Clickable, when its screen exists in the scene.
  virtual void EnableButton();
  virtual void DisableButton();
  virtual void ActivateButton();
  virtual void DeactivateButton();
  virtual void EffectAnimation();
  virtual void Click();

  /// The screen of the tab, or null where it does not exist yet.
  GUIScreen* Target() const;
  bool IsActivated() const { return helperButtonImage.IsActiveSelf(); }
  bool IsPulsing() const { return isPulsing; }

  std::string buttonClickAudioClip = "click";

 protected:
  Button& clickButton;
  Widget& helperButtonImage;
  ScreenBottomBar* screenBottomBar = nullptr;

 private:
  Routine Pulse();

  std::string screenName;
  bool isPulsing = false;
  RoutineHandle pulse;
};

/// A tab whose screen uses no weapon: the shooter mode goes back to its default when it is opened.
class ButtonWithoutWeapon : public ButtonBar {
 public:
  using ButtonBar::ButtonBar;
  void Click() override;
};

class ButtonModificators : public ButtonWithoutWeapon {
 public:
  ButtonModificators() : ButtonWithoutWeapon("ScreenModificators") {}
};
class ButtonEvents : public ButtonBar {
 public:
  ButtonEvents() : ButtonBar("ScreenEvents") {}
  /// The gun gives way to the event laser while the events tab is open.
  void Click() override;
  void DeactivateButton() override;
};
class ButtonModeDestroyer : public ButtonBar {
 public:
  ButtonModeDestroyer() : ButtonBar("ScreenModeDestroyer") {}
  /// The gun slides in while the shooter tab is open, and out when another tab takes its place.
  void Click() override;
  void DeactivateButton() override;
};
class ButtonStorage : public ButtonWithoutWeapon {
 public:
  ButtonStorage() : ButtonWithoutWeapon("ScreenStorage") {}
};
class ButtonAchievement : public ButtonWithoutWeapon {
 public:
  ButtonAchievement() : ButtonWithoutWeapon("ScreenAchievement") {}
  /// The rows catch up with the statistics before the tab fades in.
  void Click() override;
};
class ButtonShop : public ButtonWithoutWeapon {
 public:
  ButtonShop() : ButtonWithoutWeapon("ScreenShop") {}
};

/// The screen of the scene whose class has that short name, or null.
GUIScreen* ScreenNamed(std::string_view className);

}  // namespace verdantOrb
