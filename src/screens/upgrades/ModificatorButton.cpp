/*
 * Runs one upgrade row on top of the controller, which holds the real state. UpdateInfo copies
 * level, cost, duration and progress from the controller's record into the row's fields, and
 * CheckCost and UpdateTimer draw from those copies. Upgrade and SpeedingUpgrade ask the controller
 * to act and then call UpdateInfo, as the copies are stale by then. Money and language changes
 * come in through listeners registered in the constructor and removed in OnDestroy.
 */
#include "screens/upgrades/ModificatorButton.h"

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "core/localization/QLocalizationManager.h"
#include "core/numbers/BigNumber.h"
#include "core/screens/GUIController.h"
#include "screens/bars/ShownText.h"
#include "screens/upgrades/ModificatorIcon.h"
#include "screens/upgrades/Payment.h"
#include "screens/upgrades/ScreenInfoUpgrade.h"

namespace verdantOrb {
namespace {

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

std::string ShortOf(int64_t value) {
  BigNumber number;
  number.SetValue(Numerics::BigInteger(value));
  return number.Short();
}

}  // namespace

ModificatorButton::ModificatorButton(ModificatorsController& controller)
    : controller(controller),
      titleText(node.Find<Label>("titleText")),
      levelText(node.Find<Label>("levelText")),
      costText(node.Find<Label>("upgradeButton/label")),
      costSpeedingUpgradeText(node.Find<Label>("speedingButton/label")),
      timerText(node.Find<Label>("timerText")),
      iconImage(node.Find<Image>("infoButton/iconImage")),
      upgradeButton(node.Find<Button>("upgradeButton")),
      infoButton(node.Find<Button>("infoButton")),
      speedingButton(node.Find<Button>("speedingButton")),
      panelDefault(node.Find<Widget>("panelDefault")),
      panelUpgrade(node.Find<Widget>("panelUpgrade")),
      timerSlider(node.Find<Slider>("timerSlider")),
      panelMaxUpgrade(node.Find<Widget>("panelMaxUpgrade")),
      panelDefaultUpgrade(node.Find<Widget>("panelDefaultUpgrade")) {
  const auto bind = [this](Button& button, void (ModificatorButton::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(upgradeButton, &ModificatorButton::Upgrade);
  bind(infoButton, &ModificatorButton::DisplayInfo);
  bind(speedingButton, &ModificatorButton::SpeedingUpgrade);
  // The slider only displays progress, so the player must not be able to drag it.
  timerSlider.acceptsTouches = false;
  DataManager::Instance().AddMoneyListener(*this);
  // Both currencies report to the same OnMoneyChange: money matters for the upgrade price,
  // crystals for the speeding price.
  DataManager::Instance().AddHardMoneyListener(*this);
  DataManager::Instance().AddLanguageListener(*this);
}

// The type is stored first because each request to the controller below uses it. The text keys
// come after UpdateInfo, and SetLocalization then fills the title and refreshes the row once more.
void ModificatorButton::Init(ModificatorType type) {
  typeModificator = type;
  ShowModificatorIcon(iconImage, type, controller.GetIconUpgrade(type));
  UpdateInfo();
  CheckCost();
  keyTitle = controller.GetNameUpgrade(type);
  keyDescr = controller.GetDescriptionUpgrade(type);
  SetLocalization();
}

// A title without a translation falls back to the type's name. UpdateInfo follows because the
// level text also contains a translated word.
void ModificatorButton::SetLocalization() {
  const std::string title = Text(keyTitle);
  ShowText(titleText, title.empty() ? NameOf(typeModificator) : title);
  UpdateInfo();
}

std::string ModificatorButton::LevelText() const {
  const auto record = controller.GetUpgradeInfo(typeModificator);
  return fmt::format("{} {}", Text(keyLevel), record ? record->Level : 0);
}

// Without a record the row keeps its last look and its last copies.
void ModificatorButton::UpdateInfo() {
  const auto record = controller.GetUpgradeInfo(typeModificator);
  if (!record) return;
  cost = controller.GetUpgradeCost(typeModificator);
  timeUpgrade = controller.GetTimeUpgrade(typeModificator);
  isUpgrading = record->IsUpgrade;
  panelDefault.SetActive(!isUpgrading);
  panelUpgrade.SetActive(isUpgrading);
  isMax = record->Level >= record->MaxLevel;
  panelMaxUpgrade.SetActive(isMax);
  panelDefaultUpgrade.SetActive(!isMax);
  upgradeButton.interactable = !isMax;
  // At the top level there is no next price to show.
  if (!isMax) ShowText(costText, ShortOf(cost));
  // Shows the full duration first; while an upgrade runs, UpdateTimer below replaces it with the
  // time left.
  ShowText(timerText, StringParser::GetTimeString(timeUpgrade));
  ShowText(levelText, LevelText());
  if (isUpgrading) UpdateTimer(controller.GetRemainingUpgrade(typeModificator));
  CheckCost();
}

// Recolours by what the player can afford, without asking the controller for the upgrade cost
// again. At the top level the upgrade price is left alone.
void ModificatorButton::CheckCost() {
  if (!isMax) looks.Show(upgradeButton, costText, DataManager::Instance().Money() >= cost);
  if (isUpgrading) ShowSpeedingPrice();
}

void ModificatorButton::UpdateTimer(double remainingSeconds) {
  ShowText(timerText, StringParser::GetTimeString(static_cast<float>(remainingSeconds)));
  // The bar shows the part done: 15 seconds left of 60 gives 0.75. A zero duration shows a full
  // bar instead of dividing by zero.
  timerSlider.SetValue(timeUpgrade > 0 ? static_cast<float>(1 - remainingSeconds / timeUpgrade) : 1.f);
  // The price is asked for again at each tick, so the text and its colour follow what the
  // controller wants now.
  ShowSpeedingPrice();
}

void ModificatorButton::ShowSpeedingPrice() {
  const int64_t price = CostHardUpgrade();
  ShowText(costSpeedingUpgradeText, ShortOf(price));
  speedingLooks.Show(speedingButton, costSpeedingUpgradeText, DataManager::Instance().HardMoney() >= price);
}

// The amounts are ignored because the call may concern either currency; CheckCost reads both
// balances itself.
void ModificatorButton::OnMoneyChange(int64_t, int64_t) { CheckCost(); }

void ModificatorButton::OnLanguageChange(TypeLanguageEnum) { SetLocalization(); }

// A row that cannot be upgraded does nothing beyond the click sound. A failed purchase leads to
// the offer for the missing money, based on the cost last read by UpdateInfo.
void ModificatorButton::Upgrade() {
  Sounds().Play(buttonClickAudioClip);
  if (!controller.CanUpgrade(typeModificator)) return;
  if (!controller.BuyUpgrade(typeModificator)) {
    OfferMissing(cost, DataManager::Instance().Money(), RewardTypeEnum::Money);
    Log::Error("Недостаточно денег для апгрейда: {}", NameOf(typeModificator));
    return;
  }
  isStopUpgrade = false;
  controller.CheckUpgrade(*this);
  UpdateInfo();
}

void ModificatorButton::SpeedingUpgrade() {
  Sounds().Play(buttonClickAudioClip);
  // Read before the attempt, so the offer below names the price the player was asked to pay.
  const int64_t price = CostHardUpgrade();
  if (!controller.SpeedUpUpgrade(typeModificator)) {
    // With no upgrade running there is nothing to pay for, so a refusal stays silent.
    if (isUpgrading) OfferMissing(price, DataManager::Instance().HardMoney(), RewardTypeEnum::HardMoney);
    return;
  }
  // The screen has checked the finished upgrade for the all-top achievement (`onUpgradeFinished`).
  UpdateInfo();
}

void ModificatorButton::DisplayInfo() {
  Sounds().Play(buttonClickAudioClip);
  const std::string title = Text(keyTitle);
  const std::string message = Text(keyDescr);
  auto* info = GUIController::Instance().FoundScreen<ScreenInfoUpgrade>();
  if (!info) return;
  // An empty title becomes the type's name and an empty description becomes its key, so the popup
  // gets something to show for either.
  info->Init(title.empty() ? NameOf(typeModificator) : title, message.empty() ? keyDescr : message, iconImage,
             LevelText());
  GUIController::Instance().ShowScreen(*info, false);
}

// The data manager may be gone at shutdown; otherwise all three registrations of the constructor
// are taken back here.
void ModificatorButton::OnDestroy() {
  if (!DataManager::IsAwake()) return;
  DataManager::Instance().RemoveMoneyListener(*this);
  DataManager::Instance().RemoveHardMoneyListener(*this);
  DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb
