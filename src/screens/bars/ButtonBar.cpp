/*
 * Turns a tap on a tab into a change of screen: the tab marks itself, ends its pulse and hands its
 * screen to the bottom bar, which clears the other tabs. The screen is looked up by class name at
 * each use, so a tab can be built before its screen exists. Init has to supply the bar before a
 * tap can open anything.
 */
#include "screens/bars/ButtonBar.h"

#include "core/screens/GUIController.h"
#include "engine/base/TypeName.h"
#include "game/VerdantGame.h"
#include "screens/achievements/ScreenAchievement.h"
#include "screens/bars/ScreenBottomBar.h"

namespace verdantOrb {
namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.35f;

}  // namespace

GUIScreen* ScreenNamed(std::string_view className) {
  for (GUIScreen* screen : GUIController::Instance().Screens()) {
    if (ShortTypeName(typeid(*screen)) == className) return screen;
  }
  return nullptr;
}

ButtonBar::ButtonBar(std::string screenName)
    : clickButton(dynamic_cast<Button&>(node)),
      helperButtonImage(node.Find<Widget>("mark")),
      screenName(std::move(screenName)) {
  clickButton.onClick.DisconnectAll();
  clickButton.onClick.Connect(*this, [this] { Click(); });
  clickButton.interactable = false;
  helperButtonImage.SetActive(false);
}

GUIScreen* ButtonBar::Target() const { return ScreenNamed(screenName); }

void ButtonBar::EnableButton() { clickButton.interactable = Target() != nullptr; }

void ButtonBar::DisableButton() {
  clickButton.interactable = false;
  helperButtonImage.SetActive(false);
}

void ButtonBar::ActivateButton() { helperButtonImage.SetActive(true); }
void ButtonBar::DeactivateButton() { helperButtonImage.SetActive(false); }

void ButtonBar::EffectAnimation() {
  // While the flag is set, further calls return here without starting another loop.
  if (std::exchange(isPulsing, true)) return;
  pulse = StartRoutine(Pulse());
}

Routine ButtonBar::Pulse() {
  while (isPulsing) {
    Animate(clickButton)
        .To(clickButton.scale, Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
        .To(clickButton.scale, Vec3(1), kPulseSeconds);
    // A swing out and back takes 2 * 0.35 = 0.7 s, so the wait of 1.3 s leaves 0.6 s at rest. A
    // click only clears the flag, and the swing under way still returns to scale 1.
    co_await Seconds(2 * kPulseSeconds + 0.6);
  }
}

void ButtonBar::Click() {
  Sounds().Play(buttonClickAudioClip);
  ActivateButton();
  isPulsing = false;
  // Passing this tab keeps the bar from clearing the mark just set.
  if (GUIScreen* screen = Target(); screen && screenBottomBar) screenBottomBar->ShowScreen(*screen, this);
}

void ButtonWithoutWeapon::Click() {
  if (VerdantGame::IsAwake()) VerdantGame::Instance().ShooterMode = ShooterMode::Default;
  ButtonBar::Click();
}

void ButtonAchievement::Click() {
  if (auto* screen = dynamic_cast<ScreenAchievement*>(Target())) screen->UpdateInfo();
  ButtonWithoutWeapon::Click();
}

void ButtonModeDestroyer::Click() {
  ButtonBar::Click();
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& game = VerdantGame::Instance();
  game.ShooterMode = ShooterMode::Shoot;
  game.GunController().DisplayGun();
}

void ButtonModeDestroyer::DeactivateButton() {
  // The bar calls this on each tab but the chosen one, so HideGun can run when the shooter tab was
  // not open.
  ButtonBar::DeactivateButton();
  if (VerdantGame::IsAwake()) VerdantGame::Instance().GunController().HideGun();
}

}  // namespace verdantOrb
