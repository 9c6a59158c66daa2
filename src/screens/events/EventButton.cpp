/*
 * Drives one row of the events list. UpdateInfo reads the save and the controller and picks the
 * panels to show, while CheckCost refreshes how the prices look when a balance changes. The paying
 * actions take the price first, change the state next and then redraw through UpdateInfo. Starting
 * an event spans two calls: StartEvent raises isBlockLaser and fires, and IsCanStart lowers it
 * when the laser answers. Init has to come before these, because the lookups go by the event type
 * it stores.
 */
#include "screens/events/EventButton.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/helpers/StringParser.h"
#include "core/numbers/BigInteger.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/events/ScreenEvents.h"
#include "screens/events/ScreenInfoEvent.h"
#include "screens/storage/EconomyText.h"
#include "screens/upgrades/Payment.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {
namespace {

std::string ShortOf(int64_t value) { return Numerics::BigInteger(value).Short(); }

/// A price with the icon of its currency.
std::string MoneyPrice(int64_t value) { return "🪙 " + ShortOf(value); }
std::string CrystalPrice(int64_t value) { return "💎 " + ShortOf(value); }

int LastDay() { return DataManager::Instance().LastDay(); }

ModeGame CurrentMode() { return GameManager::Instance().CurrentModeGame; }

}  // namespace

EventButton::EventButton(EventController& controller, ScreenEvents& screen)
    : controller(controller),
      screen(screen),
      iconImage(node.Find<Image>("infoButton/iconImage")),
      titleText(node.Find<Label>("titleText")),
      levelText(node.Find<Label>("levelText")),
      costUpgradeText(node.Find<Label>("upgradeButton/costUpgradeText")),
      costStartText(node.Find<Label>("startButton/costStartText")),
      costSpeedingUpgradeText(node.Find<Label>("speedingButton/costSpeedingUpgradeText")),
      timerText(node.Find<Label>("timerText")),
      maxUpgradeText(node.Find<Label>("maxUpgradeText")),
      upgradeButton(node.Find<Button>("upgradeButton")),
      startButton(node.Find<Button>("startButton")),
      speedingButton(node.Find<Button>("speedingButton")),
      infoButton(node.Find<Button>("infoButton")),
      panelDefault(node.Find<Widget>("panelDefault")),
      panelUpgrade(node.Find<Widget>("panelUpgrade")),
      timerSlider(node.Find<Slider>("timerSlider")),
      panelMaxUpgrade(node.Find<Widget>("panelMaxUpgrade")),
      panelDefaultUpgrade(node.Find<Widget>("panelDefaultUpgrade")),
      panelStart(node.Find<Widget>("panelStart")),
      panelStartOff(node.Find<Widget>("panelStartOff")),
      panelLock(node.Find<Widget>("panelLock")),
      unlockButton(node.Find<Button>("unlockButton")),
      costUnlockText(node.Find<Label>("unlockButton/costUnlockText")) {
  // Old handlers are dropped before the new one is connected, so one tap runs one action.
  const auto bind = [this](Button& button, void (EventButton::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(infoButton, &EventButton::DisplayInfoEvent);
  bind(speedingButton, &EventButton::SpeedingUpgrade);
  bind(startButton, &EventButton::StartEvent);
  bind(upgradeButton, &EventButton::Upgrade);
  bind(unlockButton, &EventButton::Unlock);
  // The slider only displays the progress of an upgrade, so a touch must not move it.
  timerSlider.acceptsTouches = false;
  DataManager::Instance().AddHardMoneyListener(*this);
  DataManager::Instance().AddMoneyListener(*this);
  DataManager::Instance().AddLanguageListener(*this);
}

// The type is stored first because UpdateInfo looks everything up by it, and the title key before
// SetLocalization reads it.
void EventButton::Init(const InfoLevelEvent& entry) {
  eventPlayerType = entry.eventPlayerType;
  iconImage.SetIcon(entry.IconSprite);
  costUnlock = 0;
  keyTitle = entry.keyName;
  UpdateInfo();
  CheckCost();
  SetLocalization();
}

// A title with no text in the current language falls back to the name of the event type, so the
// row is not left blank.
void EventButton::SetLocalization() {
  const std::string title = Localised(keyTitle);
  ShowText(titleText, title.empty() ? NameOf(eventPlayerType) : title);
}

// The level text is built from a localised word, so the row is redrawn along with its title.
void EventButton::OnLanguageChange(TypeLanguageEnum) {
  SetLocalization();
  UpdateInfo();
}

// Registered for both money and crystals, so the amounts passed in are ignored and CheckCost reads
// both balances again.
void EventButton::OnMoneyChange(int64_t, int64_t) { CheckCost(); }

// The first event costs nothing until Step11 is completed, which StartEvent does on the first paid
// or free start that goes through while this holds.
bool EventButton::IsFreeStart() const {
  return eventPlayerType == EventPlayerType::Event1 &&
         !DataManager::Instance().IsCompletedTutor(StepTutorEnum::Step11);
}

void EventButton::UpdateInfo() {
  auto& store = DataManager::Instance();
  const auto eventInfoDate = store.GetEventDate(eventPlayerType);
  currentEventLevel = controller.GetInfoLevelEvent(eventPlayerType);
  isMaxLvl = controller.IsMaxLevelEvent(eventPlayerType);

  // The row is locked only if the controller's check and the saved lock both say so. This branch
  // sets the unlock price, hides the other panels and returns, so nothing below runs for a locked
  // row.
  if (controller.CheckLock(eventPlayerType) && store.IsLockEvents(eventPlayerType)) {
    costUnlock = controller.GetCostUnLock(eventPlayerType);
    ShowText(costUnlockText, CrystalPrice(costUnlock));
    panelLock.SetActive(true);
    panelDefault.SetActive(false);
    panelUpgrade.SetActive(false);
    panelStart.SetActive(false);
    panelStartOff.SetActive(false);
    timerText.SetActive(false);
    crystalLooks.Show(unlockButton, costUnlockText, store.HardMoney() >= costUnlock);
    levelText.SetActive(false);
    return;
  }
  panelLock.SetActive(false);
  // Zero marks the row as unlocked: CheckCost then leaves the unlock button alone.
  costUnlock = 0;
  // The free start takes priority over the level's price. With neither, the last price is kept.
  if (IsFreeStart()) {
    costStart = 0;
  } else if (currentEventLevel) {
    costStart = currentEventLevel->CostStart;
  }
  levelText.SetActive(true);
  timerText.SetActive(true);

  isUpgrading = eventInfoDate->IsUpgrade;
  panelDefault.SetActive(!isUpgrading);
  panelUpgrade.SetActive(isUpgrading);

  panelMaxUpgrade.SetActive(isMaxLvl);
  panelDefaultUpgrade.SetActive(!isMaxLvl);
  if (isMaxLvl) {
    maxUpgradeText.SetLook(looks.notBuyColor);
  } else if (currentEventLevel) {
    ShowText(costUpgradeText, MoneyPrice(currentEventLevel->CostUpgrade));
  }

  ShowText(costStartText, MoneyPrice(costStart));
  if (currentEventLevel) {
    // This is the full length of the next upgrade. For a running upgrade the UpdateTimer call
    // below replaces it with the time left, so that call has to come later.
    ShowText(timerText,
             isMaxLvl ? std::string() : StringParser::GetTimeString(currentEventLevel->TimeUpgrade));
  }
  ShowText(levelText, fmt::format("{} {}", Localised(keyLevel), eventInfoDate->Lvl));

  // The flight of the laser counts as active too, which keeps the start button off between the tap
  // and the laser's answer.
  isActivate = controller.IsActiveEvent(eventPlayerType) || isBlockLaser;
  startButton.interactable = !isActivate;
  panelStart.SetActive(!isActivate);
  panelStartOff.SetActive(isActivate);
  // The speed-up price and the progress are right from the first frame of the upgrade.
  if (isUpgrading) UpdateTimer(controller.GetRemainingUpgrade(eventPlayerType));
  CheckCost();
}

void EventButton::CheckCost() {
  auto& store = DataManager::Instance();
  const bool canUpgrade = currentEventLevel && (store.Money() >= currentEventLevel->CostUpgrade || isMaxLvl);
  if (!isMaxLvl) looks.Show(upgradeButton, costUpgradeText, canUpgrade);
  startLooks.Show(startButton, costStartText, store.Money() >= costStart);
  // A price of zero means there is nothing to unlock, so the button's look is left as it is.
  if (costUnlock > 0) crystalLooks.Show(unlockButton, costUnlockText, store.HardMoney() >= costUnlock);
  if (isUpgrading) ShowSpeedingPrice();
}

// The slider shows the share already done: with 50 of 200 seconds left it stands at 1 - 50 / 200 =
// 0.75. A total of zero shows as full, which also avoids the division, and the text never goes
// below zero.
void EventButton::UpdateTimer(double remainingSeconds) {
  ShowText(timerText, StringParser::GetTimeString(static_cast<float>(std::max(0.0, remainingSeconds))));
  if (currentEventLevel) {
    const float total = currentEventLevel->TimeUpgrade;
    timerSlider.SetValue(total > 0 ? 1 - static_cast<float>(remainingSeconds) / total : 1.0f);
    costHardUpgrade = static_cast<int>(controller.GetSpeedUpPrice(eventPlayerType));
  }
  ShowSpeedingPrice();
}

// Uses the price stored last, so CheckCost can refresh the look after a change of balance without
// asking the controller for a new price.
void EventButton::ShowSpeedingPrice() {
  ShowText(costSpeedingUpgradeText, CrystalPrice(costHardUpgrade));
  crystalLooks.Show(speedingButton, costSpeedingUpgradeText,
                    DataManager::Instance().HardMoney() >= costHardUpgrade);
}

// The event is unlocked only after the crystals are taken. If they do not suffice, the player is
// offered the missing amount and the lock stays.
void EventButton::Unlock() {
  Sounds().Play(buttonClickAudioClip);
  auto& store = DataManager::Instance();
  if (!store.SpendHardMoney(costUnlock)) {
    OfferMissing(costUnlock, store.HardMoney(), RewardTypeEnum::HardMoney);
    return;
  }
  store.UnlockEvent(eventPlayerType);
  UpdateInfo();
  CheckCost();
}

void EventButton::StartEvent() {
  // A blocked or already active event ends here with just a click, before any money is taken.
  if (controller.IsBlockEvent() || isActivate) return Sounds().Play(buttonClickAudioClip);
  auto& store = DataManager::Instance();
  if (!store.SpendMoney(costStart)) {
    Sounds().Play(buttonClickAudioClip);
    OfferMissing(costStart, store.Money(), RewardTypeEnum::Money);
    Log::Error("Добавить Недостаточно денег для запуска: {}", NameOf(eventPlayerType));
    return;
  }
  Sounds().Play(eventStartAudioClip);
  // Raised before UpdateInfo, which reads it to turn the start button off while the laser is on
  // its way.
  isBlockLaser = true;
  // Completed after the payment and before the redraw, so this start is still free and UpdateInfo
  // already shows the ordinary price.
  if (IsFreeStart()) store.SetCompletedTutor(StepTutorEnum::Step11);
  UpdateInfo();
  if (AchievementsController::IsAwake())
    AchievementsController::Instance().Increment(StatisticValues::StartEventN, 1);
  GameAnalytics::StartEvent(LastDay(), eventPlayerType, CurrentMode(), store.GetLevel(eventPlayerType));
  // The answer may come after the row is destroyed. The handle then tests false and the answer is
  // dropped, where a plain pointer would dangle.
  controller.StartLaser(eventPlayerType, [row = Handle<EventButton>(*this)](bool isCanStart) {
    if (row) row->IsCanStart(isCanStart);
  });
}

// The flag is lowered whether the laser hit or not, so a miss does not leave the start button off.
// The event is activated before the redraw, which asks the controller whether it is active.
void EventButton::IsCanStart(bool isCanStart) {
  if (isCanStart && VerdantGame::IsAwake()) {
    VerdantGame::Instance().VerdantController().ActivateEvent(
        eventPlayerType, DataManager::Instance().GetLevel(eventPlayerType));
  }
  isBlockLaser = false;
  UpdateInfo();
}

void EventButton::Upgrade() {
  Sounds().Play(buttonClickAudioClip);
  if (isMaxLvl) return;
  auto& store = DataManager::Instance();
  const bool canUpgrade = controller.CanUpgrade(eventPlayerType);
  // Money is spent only if the controller allows the upgrade, since the second test is not reached
  // otherwise. The offer of more money likewise appears only when the price was the obstacle.
  if (!canUpgrade || !store.SpendMoney(currentEventLevel->CostUpgrade)) {
    if (canUpgrade) OfferMissing(currentEventLevel->CostUpgrade, store.Money(), RewardTypeEnum::Money);
    Log::Error("Добавить Недостаточно денег для апгрейда: {}", NameOf(eventPlayerType));
    return;
  }
  // Cleared before the controller receives the row, because a speed-up of an earlier upgrade may
  // have left it set and the controller can read it through IsStopUpgrade.
  isStopUpgrade = false;
  controller.StartUpgrade(eventPlayerType, this);
  UpdateInfo();
  GameAnalytics::UpgradeEvent(LastDay(), eventPlayerType, CurrentMode(), store.GetLevel(eventPlayerType));
}

void EventButton::SpeedingUpgrade() {
  Sounds().Play(buttonClickAudioClip);
  auto& store = DataManager::Instance();
  // Reads the save and not the row's own copy, so crystals are not taken for an upgrade that has
  // already ended.
  if (!store.GetEventDate(eventPlayerType)->IsUpgrade) return;
  // The price is fetched again at the tap, so the amount charged matches the time left now and not
  // the last timer update.
  costHardUpgrade = static_cast<int>(controller.GetSpeedUpPrice(eventPlayerType));
  if (!store.SpendHardMoney(costHardUpgrade)) {
    OfferMissing(costHardUpgrade, store.HardMoney(), RewardTypeEnum::HardMoney);
    return;
  }
  // Set before EndUpgrade, so whoever reads IsStopUpgrade during that call already sees the
  // upgrade as stopped.
  isStopUpgrade = true;
  controller.EndUpgrade(eventPlayerType);
  // The row shows its new level first, so that the all-top check sees it at its top and no longer upgrading.
  UpdateInfo();
  screen.CheckAchievementEvent();
  GameAnalytics::SpeedingUpgradeEvent(LastDay(), eventPlayerType, CurrentMode(),
                                      store.GetLevel(eventPlayerType));
}

void EventButton::DisplayInfoEvent() {
  Sounds().Play(secondButtonClickAudioClip);
  ScreenInfoEvent::ShowEvent(controller, eventPlayerType);
}

// The row leaves all three listener lists it joined in the constructor, or they would keep a
// destroyed row. If the data manager has gone first, there is nothing to leave.
void EventButton::OnDestroy() {
  if (!DataManager::IsAwake()) return;
  DataManager::Instance().RemoveHardMoneyListener(*this);
  DataManager::Instance().RemoveMoneyListener(*this);
  DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb
