/*
 * Drives the gun panel: the bullet stock as a number and a row of icons, the reload timer, the
 * upgrade prices and the fire button. Init connects it to the data store and the gun, whose
 * notifications then call the On methods, and Release takes it off them again. A new stock goes to
 * a counter first, and UpdateBullet writes the counter's value out when it has changed. The prices
 * read in OnUpgrade are kept, so that a change of crystals only has to compare them again.
 */
#include "screens/gun/BulletViewer.h"

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "core/localization/QLocalizationManager.h"
#include "core/numbers/BigNumber.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"

namespace verdantOrb {
namespace {

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

// The row shares its width among the icons; past this many they would be thinner than the gaps between them
// (and a damaged profile's capacity of billions would never be laid out), so each then stands for an equal
// share.
constexpr int kMostIcons = 50;

std::string ShortPrice(int64_t value) {
  BigNumber number;
  number.SetValue(Numerics::BigInteger(value));
  return number.Short();
}

}  // namespace

// The level label is the one optional part of the layout: it stays null when the layout has none,
// and ShowGunTexts checks for that.
BulletViewer::BulletViewer(Widget& root)
    : titleText(root.Find<Label>("titleText")),
      bulletCounterText(root.Find<Label>("bulletCounterText")),
      timerText(root.Find<Label>("timerText")),
      levelGunText(dynamic_cast<Label*>(root.TryFind("levelGunText"))),
      costGunText(root.Find<Label>("upgradeGunButton/label")),
      costBulletText(root.Find<Label>("upgradeBulletButton/label")),
      upgradeGunPanel(root.Find<Widget>("upgradeGunPanel")),
      contentBullet(root.Find<Widget>("contentBullet")),
      upgradeGunButton(root.Find<Button>("upgradeGunButton")),
      upgradeBulletButton(root.Find<Button>("upgradeBulletButton")),
      fireButton(root.Find<Button>("fireButton")),
      timerSlider(root.Find<Slider>("timerSlider")) {}

void BulletViewer::Init(const Component& owner, GunController& gunController) {
  gun = &gunController;
  DataManager& store = DataManager::Instance();
  counter.Init(store.Bullet());
  store.AddBulletListener(*this);
  store.AddHardMoneyListener(*this);
  store.AddLanguageListener(*this);
  gun->AddBulletTimerListener(*this);
  // Lets Release do nothing before Init or on a second call.
  isListening = true;
  // No time left out of one second puts the slider at 1, full, until the gun reports a real timer.
  OnBulletTimer(0, 1);
  const auto bind = [&](Button& button, auto action) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(owner, action);
  };
  bind(upgradeGunButton, [this] {
    Sounds().Play(buttonClickAudioClip);
    gun->UpgradeGun();
  });
  bind(upgradeBulletButton, [this] {
    Sounds().Play(buttonClickAudioClip);
    gun->UpgradeBullet();
  });
  bind(fireButton, [this] {
    // A tap on an empty stock fires nothing; it is heard as such.
    if (!gun->IsUnlimitedShoot() && DataManager::Instance().Bullet() <= 0) Sounds().Play(emptyClip);
    // The shot is passed on even after the empty sound; the stock isn't checked again here.
    if (VerdantGame::IsAwake()) VerdantGame::Instance().ClickerController().ClickShoot();
  });
  fireButton.interactable = gun->IsCanShoot();
  store.AddBullet(0);
}

void BulletViewer::Release() {
  if (!isListening) return;
  isListening = false;
  // The store or the gun may be gone before the viewer, so each is checked on its own before the
  // listener is removed.
  if (DataManager::IsAwake()) {
    DataManager& store = DataManager::Instance();
    store.RemoveBulletListener(*this);
    store.RemoveHardMoneyListener(*this);
    store.RemoveLanguageListener(*this);
  }
  if (GunController* gunController = gun.Get()) gunController->RemoveBulletTimerListener(*this);
}

void BulletViewer::OnBulletChange(int newBullet, int /*oldBullet*/) { counter.SetNewValue(newBullet); }

// The number shown is the counter's, while the icons are lit from the store's stock, so the two
// may differ until the counter catches up.
void BulletViewer::ShowCounter(int64_t stock) {
  bulletCounterText.SetText(fmt::format("{0}/{1}", StringParser::GetMoneyStringFormat(stock),
                                        DataManager::Instance().BulletInfo()->MaxBullet));
  RefreshIcons();
}

void BulletViewer::UpdateBullet() {
  if (counter.UpdateValue()) ShowCounter(counter.CurValue());
}

void BulletViewer::OnShow() {
  const DataManager& store = DataManager::Instance();
  // Written straight from the store, so the text is right on opening without waiting for the
  // counter.
  bulletCounterText.SetText(fmt::format("{0}/{1}", store.Bullet(), store.BulletInfo()->MaxBullet));
  RefreshIcons();
}

void BulletViewer::RefreshIcons() {
  const DataManager& store = DataManager::Instance();
  const int capacity = std::max(store.BulletInfo()->MaxBullet, 0);
  const int icons = std::min(capacity, kMostIcons);
  // The icons are rebuilt only when their number changes; otherwise just their styles are set. The
  // list is cleared along with the children, since its pointers would refer to destroyed icons.
  if (static_cast<int>(bullets.size()) != icons) {
    contentBullet.DestroyChildren();
    bullets.clear();
    for (int i = 0; i < icons; ++i) {
      auto& icon = dynamic_cast<engine::Panel&>(engine::LoadLayout("components/BulletIcon", contentBullet));
      icon.SetActive(true);
      bullets.push_back(&icon);
    }
  }
  const int64_t stock = store.Bullet();
  // Up to 50 bullets of capacity an icon is one bullet. Above that the share is rounded down: 30
  // of 200 gives 30 * 50 / 200 = 7 lit icons, and 3 of 200 gives none. A capacity of zero takes
  // the first branch, so it never divides.
  const int64_t lit = icons == capacity ? stock : stock * icons / capacity;
  for (int i = 0; i < icons; ++i)
    bullets[static_cast<size_t>(i)]->SetStyle(i < lit ? activeBulletColor : deactiveBulletColor);
}

void BulletViewer::OnBulletTimer(float timer, float totalTime) {
  timerText.SetText(StringParser::GetTimeString(timer, false));
  // The slider fills as the time runs out: 3 s left of 10 gives 0.7. A total of zero is replaced
  // by 1 to avoid dividing by it.
  timerSlider.SetValue(1 - timer / (totalTime == 0 ? 1 : totalTime));
}

void BulletViewer::OnUpgrade() {
  if (!gun) return;
  // Set before CheckCost and ShowGunTexts, which both read it. At the top level no gun price is
  // asked for and the old one stays in costGunUpgrade.
  isMaxGunLvl = gun->IsMaxUpgradeGun();
  upgradeGunPanel.SetActive(!isMaxGunLvl);
  if (!isMaxGunLvl) {
    costGunUpgrade = gun->GetCostUpgradeGun();
    costGunText.SetText(ShortPrice(costGunUpgrade));
  }
  costBulletUpgrade = gun->GetCostUpgradeBullet();
  costBulletText.SetText(ShortPrice(costBulletUpgrade));
  CheckCost();
  RefreshIcons();
  ShowGunTexts();
}

void BulletViewer::ShowGunTexts() {
  if (!gun) return;
  if (levelGunText && !isMaxGunLvl) {
    levelGunText->SetText(
        fmt::format("{1} {0}", DataManager::Instance().PlayerData()->InfoGunData->LvlGun, Text(keyLvl)));
  }
  titleText.SetText(fmt::format("{0}", Text(gun->InfoGun().keyTitle)));
}

void BulletViewer::CheckCost() {
  const int64_t crystals = DataManager::Instance().HardMoney();
  // At the top level the kept gun price no longer counts, so the flag overrides the comparison.
  // Crystals equal to the price are enough.
  looks.Show(upgradeGunButton, costGunText, crystals >= costGunUpgrade || isMaxGunLvl);
  looks.Show(upgradeBulletButton, costBulletText, crystals >= costBulletUpgrade);
}

void BulletViewer::OnMoneyChange(int64_t /*newMoney*/, int64_t /*oldMoney*/) { CheckCost(); }

void BulletViewer::OnLanguageChange(TypeLanguageEnum /*newLanguage*/) { ShowGunTexts(); }

}  // namespace verdantOrb
