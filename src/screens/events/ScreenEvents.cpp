/*
 * Builds the list of event rows and shows the block that damage puts on events, with two ways to
 * ease it. The controller reports the block's end day through OnCountDamageChange, and OnShow
 * replays the saved one, so the panel is right when the tab opens. Paying crystals shortens the
 * block by a fixed number of days, while watching a video stops it. The screen registers with the
 * controller and the data manager when built and leaves both when destroyed.
 */
#include "screens/events/ScreenEvents.h"

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "core/screens/SituationalTips.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/events/EventButton.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/VideoOffer.h"
#include "screens/upgrades/Payment.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {

ScreenEvents::ScreenEvents()
    : contentEvent(Part("contentEvent")),
      scroll(Part("scroll")),
      blockPanelTransform(Part("blockPanelTransform")),
      messageBlockText(Part<Label>("messageBlockText")),
      unlockDamageHardButton(Part<Button>("unlockDamageHardButton")),
      unlockDamageAdsButton(Part<Button>("unlockDamageAdsButton")),
      costUnlockText(Part<Label>("unlockDamageHardButton/costUnlockText")),
      countUnlockText(Part<Label>("unlockDamageHardButton/countUnlockText")),
      infoButton(Part<Button>("infoButton")) {
  const auto bind = [this](Button& button, void (ScreenEvents::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(unlockDamageHardButton, &ScreenEvents::UnlockDamage);
  bind(unlockDamageAdsButton, &ScreenEvents::UnlockAds);
  bind(infoButton, &ScreenEvents::ShowInfo);
  // Hidden until a block is reported or OnShow finds one in the save.
  ShowBlockPanel(false);
  costUnlockText.SetText("💎 " + std::to_string(costUnlockDamageHard));
  countUnlockText.SetText(fmt::format("-{0}{1}", countUnlock, Localised(keyDay)));
  DataManager::Instance().AddLanguageListener(*this);
  DataManager::Instance().AddHardMoneyListener(*this);
  if (EventController* controller = Controller()) {
    controller->AddDamageListener(*this);
    controller->SetPanel(this);
  }
}

// Null while no game is running, so callers test the result before using it.
EventController* ScreenEvents::Controller() const {
  return VerdantGame::IsAwake() ? &VerdantGame::Instance().EventController() : nullptr;
}

// Init gives the row its event type before CheckUpgrade hands the row to the controller, which
// identifies rows by that type.
void ScreenEvents::CreateEvent(const InfoLevelEvent& entry) {
  EventController* controller = Controller();
  if (!controller) return;
  Widget& row = LoadLayout("components/EventRow", contentEvent);
  // Rows are named by their event, so that "ScreenEvents/Event1/startButton" finds one.
  row.name = NameOf(entry.eventPlayerType);
  auto& button = row.Add<EventButton>(*controller, *this);
  button.Init(entry);
  eventButtons.push_back(&button);
  controller->CheckUpgrade(button);
}

void ScreenEvents::UpdateInfo(EventPlayerType type) {
  for (EventButton* row : eventButtons) {
    if (row->EventType() == type) return row->UpdateInfo();
  }
}

// The loop leaves at the first row that is below its top level or still upgrading, so the
// statistic grows only when no such row remains.
void ScreenEvents::CheckAchievementEvent() {
  for (const EventButton* row : eventButtons) {
    if (!row->IsMax() || row->IsUpgrading()) return;
  }
  if (AchievementsController::IsAwake()) {
    AchievementsController::Instance().Increment(StatisticValues::UpgradeFullAllEvent, 1);
  }
}

void ScreenEvents::OnShow() {
  Sounds().Play(openScreenAudioClip);
  // Opening the tab brings its tip forward.
  if (VerdantGame::IsAwake()) VerdantGame::Instance().StatisticsController().CheckEvent(true);
  // The start day is not used by this screen, so 0 is passed for it.
  OnCountDamageChange(0, DataManager::Instance().GetBlockEventData()->EndDayId);
  ColourCostUnlock();
}

void ScreenEvents::ShowTips() {
  if (!SituationalTipsController::IsAwake()) return;
  SituationalTipsController& tips = SituationalTipsController::Instance();
  const AddSituationalTips* record = FindStepTip("ScreenEvents", tips.IdTutor);
  // The tip belongs to Step6 alone. That step is completed by the tip's callback, not by showing
  // the tip.
  if (record && tips.IdTutor == StepTutorEnum::Step6) {
    tips.ShowTip(*record, {}, [] { CompleteStep(StepTutorEnum::Step6); });
  }
}

// A balance equal to the price is enough: only less than it gets the colour for too few crystals.
void ScreenEvents::ColourCostUnlock() {
  costUnlockText.SetLook(DataManager::Instance().HardMoney() < costUnlockDamageHard ? notBuyColor
                                                                                    : canBuyColor);
}

void ScreenEvents::OnMoneyChange(int64_t, int64_t) { ColourCostUnlock(); }

// The current day counts as blocked too, hence the 1: with the last day at 10 and the end at 12,
// three days are shown.
void ScreenEvents::ShowBlockDays(int endDay) {
  ShowText(messageBlockText,
           fmt::format("{0}{1}", endDay - DataManager::Instance().LastDay() + 1, Localised(keyDay)));
}

void ScreenEvents::OnCountDamageChange(int /*startDay*/, int endDay) {
  // An end day of zero or less means no block. The hidden text is reset to one day.
  if (endDay <= 0) {
    ShowBlockPanel(false);
    ShowText(messageBlockText, fmt::format("{0}{1}", 1, Localised(keyDay)));
    return;
  }
  ShowBlockPanel(true);
  ShowBlockDays(endDay);
}

// The list starts at 48 without the panel and moves down to 126 with it, so the panel does not
// cover the first row.
void ScreenEvents::ShowBlockPanel(bool isShown) {
  constexpr float kListTop = 48;
  constexpr float kListTopUnderBlock = 126;
  blockPanelTransform.SetActive(isShown);
  scroll.margin.y = isShown ? kListTopUnderBlock : kListTop;
}

// The texts that contain the word for days are built again. The days left are touched only while
// an end day is set.
void ScreenEvents::OnLanguageChange(TypeLanguageEnum) {
  const int endDay = DataManager::Instance().GetBlockEventData()->EndDayId;
  if (endDay > 0) ShowBlockDays(endDay);
  countUnlockText.SetText(fmt::format("-{0}{1}", countUnlock, Localised(keyDay)));
}

void ScreenEvents::UnlockDamage() {
  PlayClick();
  auto& store = DataManager::Instance();
  if (!store.SpendHardMoney(costUnlockDamageHard)) {
    OfferMissing(costUnlockDamageHard, store.HardMoney(), RewardTypeEnum::HardMoney);
    return;
  }
  // The count is negative because it takes days off the block, as the minus sign on the button's
  // label shows.
  if (EventController* controller = Controller()) controller->StartBlockEvents(-countUnlock);
}

void ScreenEvents::UnlockAds() {
  PlayClick();
  // The screen may be destroyed while the video plays, so the callback holds a handle and does
  // nothing if the screen is gone.
  OfferVideo(WatchAdsTypeEnum::DamageRocketUnlockEvents, [screen = Handle<ScreenEvents>(*this)] {
    if (!screen) return;
    if (EventController* controller = screen->Controller()) controller->StopBlockEvents();
  });
}

void ScreenEvents::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Localised(keyInfoTitle), Localised(keyInfoDescr), Localised(keyClose));
}

// The game and the data manager are tested separately, as either may already be gone. Clearing the
// panel keeps the controller from holding a pointer to a destroyed screen.
void ScreenEvents::OnDestroy() {
  if (VerdantGame::IsAwake()) {
    VerdantGame::Instance().EventController().RemoveDamageListener(*this);
    VerdantGame::Instance().EventController().SetPanel(nullptr);
  }
  if (!DataManager::IsAwake()) return;
  DataManager::Instance().RemoveLanguageListener(*this);
  DataManager::Instance().RemoveHardMoneyListener(*this);
}

}  // namespace verdantOrb
