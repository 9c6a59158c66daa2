/*
 * Shows the result of a won run, adds it to the statistics and leads back to the menu. OnShow
 * fills in the text and then counts the win, unless countsWin was turned off beforehand.
 * ReturnMenu deletes the saved planet, so whatever needs the saved day or start date has to be
 * read before it.
 */
#include "screens/end/ScreenWin.h"

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "core/game/GameManager.h"
#include "core/localization/QLocalizationManager.h"
#include "game/VerdantGame.h"
#include "screens/common/ReturnToMenu.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {
namespace {

constexpr double kSecondsPerDay = 86400;

void Count(StatisticValues statistic) {
  if (AchievementsController::IsAwake()) AchievementsController::Instance().Increment(statistic, 1);
}

}  // namespace

ScreenWin::ScreenWin()
    : menuButton(Part<Button>("menuButton")),
      exitLoadTransform(Part("exitLoadTransform")),
      winText(Part<Label>("winText")) {
  menuButton.onClick.DisconnectAll();
  menuButton.onClick.Connect(*this, [this] { ReturnMenu(); });
  exitLoadTransform.SetActive(false);
}

void ScreenWin::ReturnMenu() {
  if (std::exchange(isLeaving, true)) return;
  PlayClick();
  DataManager::Instance().DeleteSavePlanet();
  GameManager::Instance().isNeedTutor = true;
  LeaveRun(*this, exitLoadTransform, [] { GameManager::Instance().LoadMenu(); });
}

void ScreenWin::OnShow() {
  const DataManager& store = DataManager::Instance();
  const int day = store.LastDay();
  // Without a running game there is no rate to ask for, so the text shows 0.
  const float rate = VerdantGame::IsAwake() ? VerdantGame::Instance().RateController().GetRate(day) : 0;
  winText.SetText(fmt::format(fmt::runtime(QTools::QLocalizationManager::Instance().GetLocalText(keyWinText)),
                              day, rate));
  // A flag that is off skips the counting for this showing and is turned on again. The text above
  // is set either way.
  if (!std::exchange(countsWin, true)) return;
  Count(StatisticValues::WinN);
  switch (GameManager::Instance().CurrentModeGame) {
    case ModeGame::Default: Count(StatisticValues::WinModeDefault); break;
    case ModeGame::GodMode: Count(StatisticValues::WinModeGod); break;
    case ModeGame::GlobalWarming: Count(StatisticValues::WinModeGlobalWarming); break;
    case ModeGame::OceanProtection: Count(StatisticValues::WinModeOceanProtection); break;
    case ModeGame::RedBook: Count(StatisticValues::WinModeRedBook); break;
  }
  CheckAchievementWin();
  // The division keeps fractions: 129600 seconds give 1.5 days and count, 172800 give exactly 2
  // and do not.
  const double days = (ProfileNow() - FromSavedDate(store.VerdantOrbData()->StartDate)) / kSecondsPerDay;
  if (days < 2) Count(StatisticValues::WinToDay);
}

void ScreenWin::CheckAchievementWin() {
  if (!AchievementsController::IsAwake()) return;
  const int day = DataManager::Instance().LastDay();
  // Each limit is tested separately, so one win can count for several: day 3500 meets both a limit
  // of 4000 and one of 6000. A statistic without achievements has no limit and is skipped.
  for (const StatisticValues statistic :
       {StatisticValues::WinTo10000Day, StatisticValues::WinTo8000Day, StatisticValues::WinTo6000Day,
        StatisticValues::WinTo4000Day, StatisticValues::WinTo2000Day}) {
    const auto achievements = AchievementsController::Instance().GetAchievements(statistic);
    if (!achievements.empty() && achievements.front().Info.HelperValue >= day) Count(statistic);
  }
}

}  // namespace verdantOrb
