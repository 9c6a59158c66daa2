#include "app/TutorialRoutes.h"

#include "core/data/DataManager.h"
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

/// A later step comes after the opening ones, which hand the game over at the end of `Step4`, once no tip is
/// up and nothing is over the screens; until then it waits, so that a step asked for under a popup, during
/// the opening or while the scene loads is not dropped.
bool IsLaterStepDue(StepTutorEnum step) {
  DataManager& store = DataManager::Instance();
  return store.IsCompletedTutor(StepTutorEnum::Step4) && !store.IsCompletedTutor(step);
}

void AskForStep(StepTutorEnum step, Action ask) {
  if (!SituationalTipsController::IsAwake() || DataManager::Instance().IsCompletedTutor(step)) return;
  SituationalTipsController& tips = SituationalTipsController::Instance();
  const auto isInView = [step] {
    const auto* game = GUIController::Instance().FoundScreen<ScreenGame>();
    return !game || game->IsStepInView(step);
  };
  tips.AskWhenFree(
      step, [step, isInView] { return IsLaterStepDue(step) && isInView(); },
      [&tips, step, ask = std::move(ask)] {
        tips.IdTutor = step;
        ask();
      });
}

/// Sets the step and asks the screen for its tip.
template <class Screen>
void StartStep(StepTutorEnum step) {
  AskForStep(step, [] {
    if (Screen* screen = GUIController::Instance().FoundScreen<Screen>()) screen->ShowTips();
  });
}

/// The events tab opens by itself, with the event laser in place of the gun, and shows its tip.
void OpenEventsForTip(VerdantGame& game) {
  AskForStep(StepTutorEnum::Step6, [&game] {
    GUIController& gui = GUIController::Instance();
    auto* bar = gui.FoundScreen<ScreenBottomBar>();
    auto* events = gui.FoundScreen<ScreenEvents>();
    if (!bar || !events) return;
    ButtonEvents* button = bar->FoundButton<ButtonEvents>();
    if (button) button->ActivateButton();
    game.ShooterMode = ShooterMode::LaserShoot;
    game.GunController().DisplayLaser();
    // Opening the tab itself may be what brought the tip forward.
    if (bar->CurrentScreen() != events) bar->ShowScreen(*events, button);
    events->ShowTips();
  });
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
