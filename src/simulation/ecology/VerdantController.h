// The ecology model: builds each new day from the one before by the mode's modificators and events, draws
// the game events, changes the planet layers and hands the day to the store.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Common.h"
#include "core/data/DataListeners.h"
#include "core/data/ProfileSources.h"
#include "simulation/ecology/EventParameters.h"
#include "simulation/ecology/ModeInfo.h"
#include "simulation/modificators/Modificators.h"

namespace verdantOrb {

/// One row of the game-event draw.
struct CalculateEventGame {
  CalculateEventGame(int id, float originalChance) : id(id), originalChance(originalChance) {}

  int id = 0;
  float originalChance = 0;
  float chanceOffset = 0;
};

/// The periodic analytics report of the days.
struct DayReport {
  int day = 0;
  float mainParameter = 0;
  float delta = 0;
  int64_t money = 0;
  int64_t hardMoney = 0;
};

class VerdantController : public Component, public IRecessionSource {
 public:
  /// Builds the model of the mode. Once per game scene.
  void Init(const ModeInfo& modeInfo);
  /// Builds, stores and returns the next day.
  Live<DayInfoParameters> GenerateDay();

  /// The first player event of that type gets Activate; nothing when the mode has none.
  void ActivateEvent(EventPlayerType eventPlayerType, int levelEvent);
  void ActivateMultiplier(bool isActivate, float countMultiplier);
  void ActivateStopRecession(bool isActivate);

  const std::vector<std::unique_ptr<EventPlayerParameter>>& PlayerEvents() const { return eventsPlayer; }
  const std::vector<std::unique_ptr<EventGameParameter>>& GameEvents() const { return eventsGame; }
  bool IsStoppingRecession() const override { return StoppingRecession; }

  /// Decline switched off; held in memory only.
  bool StoppingRecession = false;
  /// Growth multiplier; held in memory only.
  float CountMultiplier = 1;

  /// Wall-clock seconds after a game event starts before the next may start.
  float secondNextGameEvent = 600;
  /// Bounds of the day pause after a game event starts; the upper one is excluded.
  int dayMinNextGameEvent = 40;
  int dayMaxNextGameEvent = 80;
  int daySendAnalytics = 14;

  /// A layer statistic of the day, raised as the achievements count it.
  Signal<StatisticValues> onStatistic;
  /// Every `daySendAnalytics` days generated in this scene.
  Signal<const DayReport&> onDayReport;
  /// A player event's chip leaves the game screen.
  Signal<EventPlayerType> onDeleteEventChip;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void StartGameEvent(DayInfoParameters& day, const std::vector<EventGameType>& candidates);
  void ChangeLayerOnDecline(DayInfoParameters& day);
  void CountLayerStatistics(const InfoLayer& layers);
  void LoadGameEventCondition();

  Live<DayInfoParameters> currentDay;
  std::vector<std::unique_ptr<ModificatorParameter>> baseModificators;
  std::unique_ptr<ModificatorParameter> restrictionModificator;
  std::vector<std::unique_ptr<ModificatorParameter>> finalModificators;
  std::vector<std::unique_ptr<EventPlayerParameter>> eventsPlayer;
  std::vector<std::unique_ptr<EventGameParameter>> eventsGame;
  engine::DateTime timeNeedGameEvent;
  int dayNeedGameEvent = 0;
  InfoLayer koefLayer;
  int countDay = 0;
  /// Scratch lists of the day step, kept so that a day allocates nothing for them.
  std::vector<EventPlayerParameter*> dayPlayerEvents;
  std::vector<EventGameParameter*> dayGameEvents;
  std::vector<EventGameType> candidates;
};

}  // namespace verdantOrb
