/*
 * Keeps the strip above the planet in step with the game's data and turns its buttons into
 * screens. The constructor finds the widgets and connects the game's signals, but the readouts
 * stay idle until the game's screen-initialisation signal runs Init. From then on money and planet
 * values refresh on every update, while the date text and the fail-level slider move only when the
 * day changes. Reward flights run from the planet to a counter, and the shop buttons work through
 * the bottom bar, so both rely on Bind. OnDestroy undoes the registrations with whatever
 * controllers are still awake.
 */
#include "screens/bars/ScreenTopBar.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "core/screens/SituationalTips.h"
#include "engine/scene/SceneTree.h"
#include "game/VerdantGame.h"
#include "planet/pool/EffectFly.h"
#include "planet/view/PlanetView.h"
#include "screens/bars/ButtonBar.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/bars/ShownText.h"
#include "screens/common/ReturnToMenu.h"
#include "screens/dailybonus/ScreenDailyBonus.h"
#include "screens/defense/ScreenInfoDefense.h"
#include "screens/gun/ScreenInfoMission.h"
#include "screens/menu/ScreenSetting.h"
#include "screens/wheel/ViewerLuckyWheel.h"

namespace verdantOrb {
namespace {

// Far shorter than the wait between steps, so each flicker step reads as a jump and not as a fade.
constexpr float kFlickerFade = 0.01f;
constexpr double kFlickerWait = 0.1;
constexpr float kHideSeconds = 0.3f;
/// How far from the planet's centre a flight may start, in canvas units.
constexpr float kFlightSpread = 60;

Vec2 Centre(const Widget& widget) { return widget.Area().Center(); }

}  // namespace

// The money labels are declared ahead of the viewers that take their addresses, and members are
// initialised in declaration order, so that order in the class has to stay.
ScreenTopBar::ScreenTopBar()
    : moneyText(Part<Label>("moneyViewer")),
      hardMoneyText(Part<Label>("moneyHardViewer")),
      moneyViewer(&moneyText, MoneyType::Default),
      moneyHardViewer(&hardMoneyText, MoneyType::Hard),
      populationViewer(&Part<Label>("populationViewer"), ParameterType::Main, true),
      fertilityViewer(&Part<Label>("fertilityViewer"), ParameterType::Growth, true),
      mortalityViewer(&Part<Label>("mortalityViewer"), ParameterType::Decline, true),
      averageViewer(&Part<Label>("averageViewer"), ParameterType::DeltaParameter, true),
      dateText(Part<Label>("dateText")),
      failLevelSlider(Part<Slider>("failLevelSlider")),
      multiplierDeathTransform(Part("multiplierDeathTransform")),
      timerImage(Part<Ring>("multiplierDeathTransform/timerImage")),
      multiKoefText(Part<Label>("multiplierDeathTransform/multiKoefText")),
      panelDisplayInfo(Part("panelDisplayInfo")),
      menuButton(Part<Button>("menuButton")),
      infoDefenseButton(Part<Button>("infoDefenseButton")),
      defenseProgressViewer(Part("defenseProgressViewer")),
      shieldInfoUi(Part("shieldInfoUi")),
      plantProtectionInfoUi(Part("plantProtectionInfoUi")),
      rocketInfoUi(Part("rocketInfoUi")),
      shopButtons{&Part<Button>("moneyShopButton"), &Part<Button>("hardMoneyShopButton")},
      viewerLucky(Part("viewerLucky").Add<ViewerLuckyWheel>()) {
  // The slider is a readout here; a touch must not move it away from the computed fraction.
  failLevelSlider.acceptsTouches = false;
  menuButton.onClick.DisconnectAll();
  menuButton.onClick.Connect(*this, [this] { OpenSetting(); });
  // The events' day word is written straight after its number; this one stands apart from it.
  defenseProgressViewer.keyLowDay = "defense_day";
  infoDefenseButton.onClick.DisconnectAll();
  infoDefenseButton.onClick.Connect(*this, [this] { OpenInfoDefense(); });
  // The population readout opens the mission: how far the planet stands from its loss.
  auto& infoMissiinButton = Part<Button>("infoMissiinButton");
  infoMissiinButton.onClick.DisconnectAll();
  infoMissiinButton.onClick.Connect(*this, [this] {
    PlayClick();
    GUIController::Instance().ShowScreen<ScreenInfoMission>(false);
  });
  for (Button* shop : shopButtons) {
    shop->onClick.DisconnectAll();
    shop->onClick.Connect(*this, [this] { OpenShop(); });
  }
  // The panel starts invisible and is brought in by the flicker that InitDisplay starts.
  panelDisplayInfo.alpha = 0;
  multiplierDeathTransform.SetActive(false);
  onLeavingRun.Connect(*this, [this] { DisableDisplay(); });
  // Everything below needs the running game. Without it the buttons above are still connected, but
  // Init is not, so the readouts never start.
  if (VerdantGame::IsAwake()) {
    viewerLucky.Init();
    VerdantGame& game = VerdantGame::Instance();
    // Before the defences enter their stage, so that they see its first day.
    shieldInfoUi.Init(game.DefensePlanetController());
    plantProtectionInfoUi.Init(game.DefensePlanetController());
    rocketInfoUi.Init(game.DefensePlanetController());
    // Init runs here without a ring, so only the slider shows the fail level unless another caller
    // passes one.
    game.onInitScreens.Connect(*this, [this] { Init(); });
    ItemsController& items = game.ItemsController();
    items.onMultiplierShown.Connect(*this, [this](float countX) { ActivateMultiplierDeath(countX); });
    items.onMultiplierTimer.Connect(*this, [this](float percent) { UpdateTimerMultiplier(percent); });
    items.onMultiplierHidden.Connect(*this, [this] { DeactivateMultiplierDeath(); });
    game.RewardController().onFlight.Connect(*this, [this](RewardTypeEnum type, const std::string&) {
      const bool isHard = type == RewardTypeEnum::HardMoney;
      const PlanetView* view = planetView.Get();
      // Until Bind has given a view, or once that view is gone, the flight starts from the middle
      // of this screen.
      const Vec2 start = view ? view->PlanetPoint() : Centre(Root());
      // Each axis is drawn separately, so starts fill a square around the point: with the planet
      // at (400, 300), x lies between 340 and 460 and y between 240 and 360.
      const Vec2 spread{Dice().Range(-kFlightSpread, kFlightSpread),
                        Dice().Range(-kFlightSpread, kFlightSpread)};
      PlayAnimation(start + spread, isHard ? GetPosHardMoney() : GetPosMoney(), isHard);
    });
  }
}

void ScreenTopBar::Init(Ring* mainSliderImage) {
  populationViewer.Init();
  moneyViewer.Init();
  moneyHardViewer.Init();
  if (VerdantGame::IsAwake()) defenseProgressViewer.Init(VerdantGame::Instance().DefensePlanetController());
  fertilityViewer.Init();
  averageViewer.Init();
  mortalityViewer.Init();
  DataManager& store = DataManager::Instance();
  store.AddDateListener(*this);
  ShowText(dateText, StringParser::GetDate(FromSavedDate(store.PlayerData()->CurrentDate)));
  // Both limits are copied once and must be in place before UpdateSlider below, since FailFraction
  // divides by their difference, which is 0 while both hold their defaults.
  failParameter = store.VerdantOrbData()->LoseParameter;
  winParameter = store.VerdantOrbData()->WinParameter;
  // Stored ahead of UpdateSlider so that the ring gets its first fill together with the slider.
  failLevelSecondSlider = mainSliderImage;
  UpdateSlider();
  // The shop comes with its own screen; until then its buttons are not shown.
  for (Button* shop : shopButtons) shop->SetActive(ScreenNamed("ScreenShop") != nullptr);
  // Set last: it lets OnUpdate touch the viewers, which by now have all been initialised.
  isInit = true;
}

// With a win limit of 100, a lose limit of 20 and a main parameter of 40 this gives 40 / 80 = 0.5.
// The limits must differ, and the result is not clamped here.
float ScreenTopBar::FailFraction() const {
  return DataManager::Instance().MainParameter() / (winParameter - failParameter);
}

void ScreenTopBar::UpdateSlider() {
  const float fraction = FailFraction();
  failLevelSlider.SetValue(fraction);
  if (failLevelSecondSlider) failLevelSecondSlider->fill = fraction;
}

void ScreenTopBar::InitDisplay() { StartRoutine(Flicker()); }

// Waits one frame, then steps through seven targets 0.1 s apart, about 0.7 s in all. The list has
// to end in 1, or the panel would be left hidden.
Routine ScreenTopBar::Flicker() {
  co_await NextFrame();
  for (const float alpha : {1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f}) {
    Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, alpha, kFlickerFade);
    co_await RealSeconds(kFlickerWait);
  }
}

void ScreenTopBar::DisplayReward() { viewerLucky.DisplayReward(); }

// Also runs when the run is left. The fade starts from whatever alpha the panel has, so a call
// during the flicker begins at that point.
void ScreenTopBar::DisableDisplay() {
  viewerLucky.DeactivateRewardPanel();
  Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, 0.f, kHideSeconds);
}

void ScreenTopBar::OnDateChange(DateTime newDate) {
  ShowText(dateText, StringParser::GetDate(newDate));
  UpdateSlider();
}

// Updates may arrive before the game has called Init, when the viewers are not yet set up.
void ScreenTopBar::OnUpdate() {
  if (!isInit) return;
  moneyViewer.UpdateMoney();
  moneyHardViewer.UpdateMoney();
  populationViewer.UpdateParameter();
  fertilityViewer.UpdateParameter();
  averageViewer.UpdateParameter();
  mortalityViewer.UpdateParameter();
}

// Pops the multiplier in: from nothing to one and a half times its size in 0.5 s, then back to
// normal in 0.2 s. A factor of 1.5 reads "x1.5".
void ScreenTopBar::ActivateMultiplierDeath(float countX) {
  ShowText(multiKoefText, fmt::format("x{}", countX));
  multiplierDeathTransform.SetActive(true);
  Reanimate(multiplierDeathTransform)
      .To(multiplierDeathTransform.scale, Vec3(0), 0)
      .To(multiplierDeathTransform.scale, Vec3(1.5f), 0.5f)
      .To(multiplierDeathTransform.scale, Vec3(1), 0.2f);
}

// The check keeps a hidden multiplier from playing its exit. The widget stays active through the
// swell and the shrink, 1.3 s together, and is switched off only at the end.
void ScreenTopBar::DeactivateMultiplierDeath() {
  if (!multiplierDeathTransform.IsActiveSelf()) return;
  Animate(multiplierDeathTransform)
      .To(multiplierDeathTransform.scale, Vec3(1), 0)
      .To(multiplierDeathTransform.scale, Vec3(1.5f), 0.5f)
      .To(multiplierDeathTransform.scale, Vec3(0), 0.8f)
      .Then([this] { multiplierDeathTransform.SetActive(false); });
}

// Both are kept as handles, so the places that use them check for null before Bind and after
// either screen is gone.
void ScreenTopBar::Bind(ScreenBottomBar& bar, PlanetView& view) {
  bottomBar = &bar;
  planetView = &view;
}

// Purely visual: no balance changes here, so a flight that can't be made is dropped without loss.
void ScreenTopBar::PlayAnimation(Vec2 startPos, Vec2 endPos, bool isHard) {
  ObjectsPool* pool = VerdantGame::IsAwake() ? VerdantGame::Instance().Pool() : nullptr;
  if (!pool) return;
  Node* coin = pool->InstantiateFromPool(isHard ? EffectFly::CrystalTemplate() : EffectFly::MoneyTemplate(),
                                         Vec3(startPos, 0), kNoRotation, PoolType::HardMoney);
  // The target is set after the node leaves the pool, which replaces whatever target a reused node
  // still had.
  if (auto* fly = coin ? coin->Get<EffectFly>() : nullptr) fly->flyTarget = endPos;
}

// Read from the label's current area, so a flight aims at where the counter is when it starts.
Vec2 ScreenTopBar::GetPosMoney() const { return Centre(moneyText); }
Vec2 ScreenTopBar::GetPosHardMoney() const { return Centre(hardMoneyText); }

void ScreenTopBar::OpenSetting() {
  PlayClick();
  GUIController::Instance().ShowScreen<ScreenSetting>(false);
}

// Through the bar, as its shop tab does: the tab left behind is let go, with the gun or the laser it had out.
void ScreenTopBar::OpenShop() {
  PlayClick();
  ScreenBottomBar* bar = bottomBar.Get();
  ButtonShop* button = bar ? bar->FoundButton<ButtonShop>() : nullptr;
  GUIScreen* shop = button ? button->Target() : nullptr;
  // If the bar, its shop tab or the tab's screen is absent, the press gives only its click sound.
  if (!shop) return;
  // ShowScreen swaps the panel but leaves selecting the tab to its caller, hence the
  // ActivateButton call after it.
  bar->ShowScreen(*shop, button);
  button->ActivateButton();
}

void ScreenTopBar::OpenInfoDefense() {
  PlayClick();
  GUIController::Instance().ShowScreen<ScreenInfoDefense>(false);
}

// At shutdown the game or the data manager may already be gone, so each is asked for only while
// awake. The three defence readouts need the controller itself to let go, while the progress
// viewer is merely told whether the game exists.
void ScreenTopBar::OnDestroy() {
  const bool hasGame = VerdantGame::IsAwake();
  defenseProgressViewer.Release(hasGame);
  if (hasGame) {
    DefensePlanetController& defenses = VerdantGame::Instance().DefensePlanetController();
    shieldInfoUi.Release(defenses);
    plantProtectionInfoUi.Release(defenses);
    rocketInfoUi.Release(defenses);
  }
  moneyViewer.Release();
  moneyHardViewer.Release();
  populationViewer.Release();
  fertilityViewer.Release();
  mortalityViewer.Release();
  averageViewer.Release();
  if (DataManager::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
}

// Shows the tip of the current tutorial step, if this screen has a record for it. The first
// callback carries out the framed press and the second finishes the step.
void ScreenTopBar::ShowTips() {
  if (!SituationalTipsController::IsAwake()) return;
  SituationalTipsController& tips = SituationalTipsController::Instance();
  const StepTutorEnum step = tips.IdTutor;
  const AddSituationalTips* record = FindStepTip("ScreenTopBar", step);
  if (!record) return;
  switch (step) {
    case StepTutorEnum::Step4:
      // The press on the framed gun tab opens it.
      return tips.ShowTip(
          *record,
          [bar = bottomBar] {
            // The bar's handle is copied into the callback, because the press comes later, when
            // the bar may no longer exist.
            if (ButtonModeDestroyer* gun = bar ? bar->FoundButton<ButtonModeDestroyer>() : nullptr)
              gun->Click();
          },
          [] {
            // The step is completed and the game set running before the daily bonus is offered, so
            // that screen opens over a game already in play.
            CompleteStep(StepTutorEnum::Step4);
            GameManager::Instance().SetStateGame(StateGameEnum::Game);
            if (VerdantGame::IsAwake() && VerdantGame::Instance().DailyRewardManager().NeedDailyReward()) {
              GUIController::Instance().ShowScreen<ScreenDailyBonus>(false);
            }
            // The gun starts empty and fills up from here.
            DataManager::Instance().AddBullet(-DataManager::Instance().Bullet());
          });
    case StepTutorEnum::Step8:
    // These tips have no press of their own to carry out. The step is captured by value because
    // the callback runs after this method has returned.
    case StepTutorEnum::Step9: return tips.ShowTip(*record, {}, [step] { CompleteStep(step); });
    default: return;
  }
}

}  // namespace verdantOrb
