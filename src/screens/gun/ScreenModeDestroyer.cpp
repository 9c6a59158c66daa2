/*
 * Shows the gun's stock panel and swaps its icon when unlimited shooting starts or ends. The
 * constructor hands the gun to the BulletViewer and connects to three signals of the gun;
 * afterwards OnUpdate, OnShow and OnDestroy pass the screen's own events on to the viewer.
 * Listening starts at construction, not at the first show, so the gun can reach the tab while it
 * is closed.
 */
#include "screens/gun/ScreenModeDestroyer.h"

#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "engine/ui/Theme.h"
#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/upgrades/Payment.h"

namespace verdantOrb {
namespace {

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace

ScreenModeDestroyer::ScreenModeDestroyer()
    : bulletViewer(std::make_unique<BulletViewer>(Root())),
      bulletTransform(Part("bulletTransform")),
      unlimitedTransform(Part("unlimitedTransform")),
      sliderImage(Part<Slider>("timerSlider")),
      infoButton(Part<Button>("infoButton")) {
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfo(); });
  // Set before the early return, so the ordinary bullet icon and slider colour stand even when no
  // game is awake to supply a gun.
  SetIconUnlimitedShoot(false);
  if (!VerdantGame::IsAwake()) return;
  GunController& gun = VerdantGame::Instance().GunController();
  bulletViewer->Init(*this, gun);
  gun.onUnlimitedShoot.Connect(*this, [this](bool isUnlimited) { SetIconUnlimitedShoot(isUnlimited); });
  gun.onNotEnoughMoney.Connect(*this,
                               [](int64_t deficit) { onNotEnoughMoney(deficit, RewardTypeEnum::HardMoney); });
  // A full stock while the tab is closed: its button pulses.
  gun.onBulletsFull.Connect(*this, [this] {
    auto* bar = GUIController::Instance().FoundScreen<ScreenBottomBar>();
    auto* tab = bar ? bar->FoundButton<ButtonModeDestroyer>() : nullptr;
    // The bar or its button may not be found, and an open tab needs no pulse.
    if (tab && !IsShowed()) tab->EffectAnimation();
  });
}

void ScreenModeDestroyer::SetIconUnlimitedShoot(bool isUnlimited) {
  unlimitedTransform.SetActive(isUnlimited);
  bulletTransform.SetActive(!isUnlimited);
  sliderImage.fill = engine::Theme::Current().ColorOf(isUnlimited ? unlimitedColor : bulletColor);
}

void ScreenModeDestroyer::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Text(keyInfoTitle), Text(keyInfoDescr), Text(keyClose));
}

void ScreenModeDestroyer::OnShow() {
  Sounds().Play(openScreenAudioClip);
  bulletViewer->OnShow();
}

}  // namespace verdantOrb
