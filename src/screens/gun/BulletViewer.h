// The bullet panel of the shooter tab: the stock and its refill timer, one icon per bullet, the upgrade
// offers of the gun and of the capacity with their prices, and the fire button.
#pragma once

#include <string>
#include <vector>

#include "core/data/DataListeners.h"
#include "core/helpers/SmoothChangers.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "planet/weapons/GunController.h"
#include "screens/upgrades/PriceTag.h"

namespace verdantOrb {

class BulletViewer : public IBulletListener,
                     public IGunInfoListener,
                     public IMoneyListener,
                     public ILanguageListener {
 public:
  /// Binds the panel's widgets under `root`.
  explicit BulletViewer(Widget& root);

  /// Listens to the stock, the crystals, the language and the gun, and binds the buttons.
  void Init(const Component& owner, GunController& gun);
  /// Once per frame.
  void UpdateBullet();
  void OnShow();
  /// Stops listening.
  void Release();

  void OnBulletChange(int newBullet, int oldBullet) override;
  void OnBulletTimer(float timer, float totalTime) override;
  void OnUpgrade() override;
  void OnCanShoot(bool canShoot) override { fireButton.interactable = canShoot; }
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  Label& titleText;
  Label& bulletCounterText;
  Label& timerText;
  Label* levelGunText;
  Label& costGunText;
  Label& costBulletText;
  Widget& upgradeGunPanel;
  Widget& contentBullet;
  Button& upgradeGunButton;
  Button& upgradeBulletButton;
  Button& fireButton;
  Slider& timerSlider;
  std::string activeBulletColor = "bulletOn";
  std::string deactiveBulletColor = "bulletOff";
  PriceLooks looks{.canBuyTransformColor = "crystal"};
  std::string buttonClickAudioClip = "click";
  std::string emptyClip = "empty";
  std::string keyLvl = "lvl";

 private:
  void CheckCost();
  void RefreshIcons();
  void ShowCounter(int64_t stock);
  /// The gun's level line and the gun's name, in the language of now.
  void ShowGunTexts();

  Handle<GunController> gun;
  SmoothInt64Changer counter;
  int64_t costGunUpgrade = 0;
  int costBulletUpgrade = 0;
  bool isMaxGunLvl = false;
  bool isListening = false;
  std::vector<engine::Panel*> bullets;
};

}  // namespace verdantOrb
