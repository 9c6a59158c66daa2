/*
 * Keeps one bonus row in step with its level, the crystal balance and the language. Init binds the
 * row to a bonus, and UpdateInfo reads level data into cost and isMax, which CheckCost and Upgrade
 * then rely on. Balance changes need just CheckCost, while a language change or a purchase goes
 * through UpdateInfo again. The row listens to DataManager from construction until OnDestroy.
 */
#include "screens/upgrades/UpgradeBonusButton.h"

#include "core/data/DataManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/numbers/BigNumber.h"
#include "screens/bars/ShownText.h"
#include "screens/upgrades/Payment.h"

namespace verdantOrb {
namespace {

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace

UpgradeBonusButton::UpgradeBonusButton()
    : iconImage(node.Find<Image>("iconImage")),
      titleText(node.Find<Label>("titleText")),
      levelText(node.Find<Label>("levelText")),
      costText(node.Find<Label>("upgradeButton/label")),
      descriptionText(node.Find<Label>("descriptionText")),
      maxUpgradeText(node.Find<Label>("panelMaxUpgrade/maxUpgradeText")),
      upgradeButton(node.Find<Button>("upgradeButton")),
      panelMaxUpgrade(node.Find<Widget>("panelMaxUpgrade")),
      panelDefaultUpgrade(node.Find<Widget>("panelDefaultUpgrade")) {
  upgradeButton.onClick.DisconnectAll();
  upgradeButton.onClick.Connect(*this, [this] { Upgrade(); });
  DataManager::Instance().AddHardMoneyListener(*this);
  DataManager::Instance().AddLanguageListener(*this);
}

void UpgradeBonusButton::Init(BonusStaticType type, BonusStatisticsController& bonuses) {
  typeBonus = type;
  controller = &bonuses;
  // Must run before SetLocalization, which needs the title and description keys that this call
  // takes from the configuration.
  UpdateInfo();
  CheckCost();
  SetLocalization();
}

void UpgradeBonusButton::UpdateInfo() {
  const BonusStaticLevel* bonusData = controller ? controller->GetInfoLevelBonus(typeBonus) : nullptr;
  // Before Init, or when the controller has no data for the level, the row keeps what it shows.
  if (!bonusData) return;
  cost = bonusData->CostUpgrade;
  if (const BonusStaticConfig* config = controller->GetConfigBonus(typeBonus)) {
    keyTitle = config->KeyName;
    keyDescription = config->KeyDescription;
    iconImage.SetIcon(config->icon);
  }
  isMax = controller->IsMaxLevelBonus(typeBonus);
  upgradeButton.interactable = !isMax;
  panelMaxUpgrade.SetActive(isMax);
  panelDefaultUpgrade.SetActive(!isMax);
  if (isMax) {
    const std::string max = Text(keyMaxLvl);
    ShowText(maxUpgradeText, max.empty() ? "MAX" : max);
  } else {
    BigNumber price;
    price.SetValue(Numerics::BigInteger(cost));
    ShowText(costText, price.Short());
  }
  // Level and maximum texts are translated here too, which is why SetLocalization ends by calling
  // this method.
  ShowText(levelText, fmt::format("{} {}", Text(keyLevel), DataManager::Instance().GetLevel(typeBonus)));
  CheckCost();
}

void UpgradeBonusButton::SetLocalization() {
  const std::string title = Text(keyTitle);
  // A title with no translation falls back to the bonus type's name.
  ShowText(titleText, title.empty() ? NameOf(typeBonus) : title);
  ShowText(descriptionText, Text(keyDescription));
  UpdateInfo();
}

void UpgradeBonusButton::CheckCost() {
  // A balance equal to the cost can pay: 500 crystals for a price of 500 shows the payable look.
  // At the top level the price is hidden, so its look is left alone.
  if (!isMax) looks.Show(upgradeButton, costText, DataManager::Instance().HardMoney() >= cost);
}

void UpgradeBonusButton::Upgrade() {
  Sounds().Play(buttonClickAudioClip);
  if (!controller || isMax) return;
  if (!controller->BuyUpgrade(typeBonus)) {
    // With a cost of 100 and 30 crystals, the shop is told of 70 missing.
    OfferMissing(cost, DataManager::Instance().HardMoney(), RewardTypeEnum::HardMoney);
    return;
  }
  UpdateInfo();
}

void UpgradeBonusButton::OnDestroy() {
  // At shutdown DataManager may already be gone, and then there is no list to leave.
  if (!DataManager::IsAwake()) return;
  DataManager::Instance().RemoveHardMoneyListener(*this);
  DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb
