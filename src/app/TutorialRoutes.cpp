#include "app/TutorialRoutes.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/SituationalTips.h"
#include "game/MainMenuGame.h"
#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/bars/ScreenTopBar.h"
#include "screens/events/ScreenEvents.h"
#include "screens/game/ScreenGame.h"
#include "screens/upgrades/ScreenUpgradeBonus.h"

namespace verdantOrb {
namespace {

/// The later steps wait for the opening ones, which hand the game over at the end of `Step4`, and for the
/// game itself: none comes up while the scene is still loading or a popup is open.
bool CanStartLaterStep(StepTutorEnum step) {
  if (!SituationalTipsController::IsAwake() || SituationalTipsController::Instance().IsTipShowing())
    return false;
  if (GameManager::Instance().CurrentStateGame != StateGameEnum::Game) return false;
  DataManager& store = DataManager::Instance();
  return store.IsCompletedTutor(StepTutorEnum::Step4) && !store.IsCompletedTutor(step);
}

/// Sets the step and asks the screen for its tip, unless a tip is up or the step is done.
template <class Screen>
void StartStep(StepTutorEnum step) {
  if (!CanStartLaterStep(step)) return;
  SituationalTipsController::Instance().IdTutor = step;
  if (Screen* screen = GUIController::Instance().FoundScreen<Screen>()) screen->ShowTips();
}

/// The events tab opens by itself, with the event laser in place of the gun, and shows its tip.
void OpenEventsForTip(VerdantGame& game) {
  GUIController& gui = GUIController::Instance();
  auto* bar = gui.FoundScreen<ScreenBottomBar>();
  auto* events = gui.FoundScreen<ScreenEvents>();
  if (!CanStartLaterStep(StepTutorEnum::Step6) || !bar || !events) return;
  SituationalTipsController::Instance().IdTutor = StepTutorEnum::Step6;
  ButtonEvents* button = bar->FoundButton<ButtonEvents>();
  if (button) button->ActivateButton();
  game.ShooterMode = ShooterMode::LaserShoot;
  game.GunController().DisplayLaser();
  // Opening the tab itself may be what brought the tip forward.
  if (bar->CurrentScreen() != events) bar->ShowScreen(*events, button);
  events->ShowTips();
}

}  // namespace

void ConnectGameTutorial(VerdantGame& game) {
  if (Planet3D* planet = game.PlanetController()) {
    planet->onTipWanted.Connect(game, [](StepTutorEnum step) {
      step == StepTutorEnum::Step7 ? StartStep<ScreenGame>(step) : StartStep<ScreenTopBar>(step);
    });
  }
  game.StatisticsController().onTipWanted.Connect(game, [&game](StepTutorEnum step) {
    if (step == StepTutorEnum::Step5) return StartStep<ScreenGame>(step);
    OpenEventsForTip(game);
  });
}

void ConnectMenuTutorial(MainMenuGame& menu) {
  menu.onBonusTipWanted.Connect(menu, [] {
    GUIController& gui = GUIController::Instance();
    if (auto* bonuses = gui.FoundScreen<ScreenUpgradeBonus>()) {
      gui.ShowScreen(*bonuses, false);
      bonuses->ShowTips();
    }
  });
}

bool RouteOpeningSteps() {
  DataManager& store = DataManager::Instance();
  if (store.IsCompletedTutor(StepTutorEnum::Step4) || !SituationalTipsController::IsAwake()) return false;
  StepTutorEnum step = StepTutorEnum::Step4;
  for (const StepTutorEnum opening : {StepTutorEnum::Step1, StepTutorEnum::Step2, StepTutorEnum::Step3}) {
    if (!store.IsCompletedTutor(opening)) {
      step = opening;
      break;
    }
  }
  SituationalTipsController::Instance().IdTutor = step;
  GUIController& gui = GUIController::Instance();
  if (step == StepTutorEnum::Step4) {
    if (auto* topBar = gui.FoundScreen<ScreenTopBar>()) topBar->ShowTips();
  } else if (auto* game = gui.FoundScreen<ScreenGame>()) {
    game->ShowTips();
  }
  return true;
}

}  // namespace verdantOrb
