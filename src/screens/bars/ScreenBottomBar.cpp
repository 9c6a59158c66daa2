/*
 * Drives the bottom bar: its tabs, bonus badges, news ticker and video offer. The constructor
 * finds the parts and subscribes to the game, Init links the tabs to the bar, and InitDisplay and
 * DisableDisplay bring the bar in and out. Tabs call ShowScreen, which swaps the open screen and
 * clears the other marks. Date changes decide when the shop pulses and when news is due, and the
 * news waits while the ticker is typing or a reward can be offered.
 */
#include "screens/bars/ScreenBottomBar.h"

#include "core/data/DataManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/achievements/ScreenAchievement.h"
#include "screens/common/ReturnToMenu.h"
#include "screens/upgrades/ScreenModificators.h"

namespace verdantOrb {
namespace {

constexpr double kEnableStep = 0.2;
constexpr double kDisableStep = 0.1;
constexpr double kSettle = 1;
constexpr float kFadeOut = 1;

template <class T>
ButtonBar& AttachTab(Widget& tabs, const char* name) {
  // The child is looked up as a Button because the tab's constructor casts its node to one.
  return tabs.Find<Button>(name).Add<T>();
}

}  // namespace

ScreenBottomBar::ScreenBottomBar()
    : mainCanvasGroup(Part("mainCanvasGroup")),
      damageCanvasGroup(Part("damageCanvasGroup")),
      panelNewsMessage(Part<Label>("panelNewsMessage").Add<PanelNewsMessage>()),
      rewardPanel(Part("rewardPanel").Add<RewardPanelNews>()) {
  Widget& tabs = Part("tabs");
  buttonBars = {&AttachTab<ButtonModificators>(tabs, "ButtonModificators"),
                &AttachTab<ButtonEvents>(tabs, "ButtonEvents"),
                &AttachTab<ButtonModeDestroyer>(tabs, "ButtonModeDestroyer"),
                &AttachTab<ButtonStorage>(tabs, "ButtonStorage"),
                &AttachTab<ButtonAchievement>(tabs, "ButtonAchievement"),
                &AttachTab<ButtonShop>(tabs, "ButtonShop")};
  for (const BonusStaticType type : MembersOf<BonusStaticType>()) {
    Widget& badge = Part(fmt::format("bonuses/{}", NameOf(type)));
    // The title is null, so CheckInfo sets only the icon. A badge that is not a Button gets a null
    // here and is shown without a tap handler.
    bonusList.push_back({&badge, type, &badge.Find<Image>("icon"), nullptr, dynamic_cast<Button*>(&badge)});
    badge.SetActive(false);
  }
  DataManager::Instance().AddDateListener(*this);
  panelNewsMessage.SetText("");
  damageCanvasGroup.SetActive(false);
  damageCanvasGroup.alpha = 0;
  onLeavingRun.Connect(*this, [this] { DisableDisplay(); });
  // Without the game the tabs and the ticker still work, but nothing below is subscribed.
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& game = VerdantGame::Instance();
  game.ModificatorsController().onUpgradeFinished.Connect(*this, [this](ModificatorType) {
    auto* tab = FoundButton<ButtonModificators>();
    // The tab asks for attention only while its own screen is not the current one.
    if (tab && currentScreen != tab->Target()) tab->EffectAnimation();
  });
  game.BonusStatisticsController().onBonusUpgraded.Connect(*this, [this](BonusStaticType) {
    for (InfoBonusEvent& badge : bonusList) badge.CheckInfo();
  });
  NewsController& news = game.NewsController();
  news.showRewardPanel = [this](bool isHard, int64_t reward, float time, Action close) {
    SetRewardPanel(isHard, reward, time, std::move(close));
  };
  news.onLanguageChanged.Connect(*this, [this] { ActivateGame(); });
}

void ScreenBottomBar::Init() {
  // Both day counters start at the current day, so a loaded profile does not owe pulses or news
  // for the days before.
  startID = startIDNews = DataManager::Instance().LastDay();
  if (VerdantGame::IsAwake()) {
    VerdantGame::Instance().NewsController().NewMessageAction.Connect(*this, [this] { ImportantNews(); });
  }
  for (ButtonBar* button : buttonBars) button->Init(*this);
  for (InfoBonusEvent& badge : bonusList) badge.CheckInfo();
}

void ScreenBottomBar::InitDisplay() {
  // Appear and Disappear share this handle, so starting one stops the other midway instead of
  // letting both switch the tabs.
  display.Stop();
  display = StartRoutine(Appear());
}

Routine ScreenBottomBar::Appear() {
  mainCanvasGroup.alpha = 1;
  ActivateGame();
  for (ButtonBar* button : buttonBars) {
    button->EnableButton();
    // Six tabs at 0.2 s each and the 1 s settle put the first screen about 2.2 s after the start.
    co_await Seconds(kEnableStep);
  }
  co_await Seconds(kSettle);
  if (auto* shop = FoundButton<ButtonShop>()) shop->EffectAnimation();
  auto* modificators = GUIController::Instance().FoundScreen<ScreenModificators>();
  auto* tab = FoundButton<ButtonModificators>();
  if (!modificators || !tab) co_return;
  // Disappear hides the current screen but leaves currentScreen set. If that was this same screen,
  // the bar's ShowScreen below returns at once, and this direct call is what brings it back.
  GUIController::Instance().ShowScreen(*modificators, false);
  // ShowScreen only clears the marks of other tabs, so this one is set by hand, as a click would
  // do.
  tab->ActivateButton();
  ShowScreen(*modificators, tab);
}

void ScreenBottomBar::DisableDisplay() {
  display.Stop();
  display = StartRoutine(Disappear());
}

Routine ScreenBottomBar::Disappear() {
  mainCanvasGroup.alpha = 1;
  panelNewsMessage.SetText("");
  for (ButtonBar* button : buttonBars) {
    co_await Seconds(kDisableStep);
    // Tabs go dead one by one, 0.1 s apart, and the open screen is hidden only after the further
    // settle of 1 s.
    button->DisableButton();
  }
  co_await Seconds(kSettle);
  if (currentScreen) GUIController::Instance().HideScreen(*currentScreen);
  Reanimate(mainCanvasGroup).To(mainCanvasGroup.alpha, 0.f, kFadeOut);
}

void ScreenBottomBar::ShowScreen(GUIScreen& guiScreen, ButtonBar* button) {
  // A second tap on the open tab changes nothing here, neither the screen nor the other marks.
  if (currentScreen == &guiScreen) return;
  // The achievements tab stays open and only fades, so that its rows are made once.
  if (auto* achievements = dynamic_cast<ScreenAchievement*>(currentScreen)) {
    achievements->NoDisplay(false);
  } else if (currentScreen) {
    GUIController::Instance().HideScreen(*currentScreen);
  }
  if (auto* achievements = dynamic_cast<ScreenAchievement*>(&guiScreen)) {
    achievements->Display();
  } else {
    GUIController::Instance().ShowScreen(guiScreen, false);
  }
  currentScreen = &guiScreen;
  for (ButtonBar* other : buttonBars) {
    // Idle tabs are deactivated as well, so an override of DeactivateButton has to bear repeated
    // calls. A null button clears all the marks.
    if (other != button) other->DeactivateButton();
  }
}

void ScreenBottomBar::ActivateGame() {
  panelNewsMessage.StartPrintText(QTools::QLocalizationManager::Instance().GetLocalText(keyError));
}

void ScreenBottomBar::OnDateChange(DateTime) {
  const int day = DataManager::Instance().LastDay();
  // The comparison is strict: with a limit of 3 and a start on day 10, the pulse comes on day 14.
  if (day - startID > countDayToStartAnimShop) {
    startID = day;
    if (auto* shop = FoundButton<ButtonShop>()) shop->EffectAnimation();
  }
  // Days spent typing are not days without news.
  if (!panelNewsMessage.IsEndType()) ++startIDNews;
  // The reward check comes first and so runs at each date change, even when no news is due.
  // Swapping the operands would ask for offers less often.
  if (!IsCanReward() && day - startIDNews > countDayToUpdateNews) ImportantNews();
}

void ScreenBottomBar::ImportantNews() {
  // A new request replaces the one still waiting, so several requests in a row end in one message.
  newsCor.Stop();
  newsCor = StartRoutine(News());
}

Routine ScreenBottomBar::News() {
  co_await NextFrame();
  // The reward is asked only while the ticker is idle, since asking may open the offer.
  co_await Until([this] { return panelNewsMessage.IsEndType() && !IsCanReward(); });
  // The count restarts only when a message is about to be typed, not when it was requested.
  startIDNews = DataManager::Instance().LastDay();
  if (VerdantGame::IsAwake())
    panelNewsMessage.StartPrintText(VerdantGame::Instance().NewsController().GetNewMessage());
}

void ScreenBottomBar::SetRewardPanel(bool isHard, int64_t rewardMoney, float time, Action close) {
  panelNewsMessage.SetText("");
  rewardPanel.Init(panelNewsMessage, isHard, rewardMoney, time, [this, close = std::move(close)] {
    // The caller's action runs first; then the ticker, hidden by the panel's Init, is shown again
    // and fresh news is requested to fill it.
    if (close) close();
    panelNewsMessage.Display(true);
    ImportantNews();
  });
}

bool ScreenBottomBar::IsCanReward() {
  return VerdantGame::IsAwake() && VerdantGame::Instance().NewsController().CheckReward();
}

void ScreenBottomBar::OnCountDamageChange(float countDamage) {
  damageCanvasGroup.SetActive(countDamage > 0);
  // The amount doubles as the opacity: 0.4 shows the overlay at 0.4, and 0 or less switches it
  // off.
  damageCanvasGroup.alpha = countDamage > 0 ? countDamage : 0;
}

void ScreenBottomBar::OnDestroy() {
  // Ends the listening begun in the constructor, unless the store has already gone.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
}

}  // namespace verdantOrb
