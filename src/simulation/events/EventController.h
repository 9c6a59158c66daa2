// Serves the events panel: the player events' catalogue with its level tables, unlock data, the start by the
// event laser, the timed level upgrades with their countdown and reminders, and the events-blocked period
// during which no player event can be started.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/DataListeners.h"
#include "simulation/events/EventConfigs.h"
#include "simulation/events/EventHooks.h"

namespace verdantOrb {

class VerdantController;

/// One entry of the player-event catalogue.
struct InfoLevelEvent {
  EventPlayerType eventPlayerType = EventPlayerType::None;
  std::string IconSprite;
  /// The laser colour.
  Color colorEvent{1, 1, 1, 1};
  /// Empty when the config gives none.
  std::vector<EventLevel> Levels;
  std::string keyName;
  std::string keyDescritpion;
};

/// The listener of the events-blocked period: the bottom bar and the events screen.
class IDamageListener : public engine::Listener {
 public:
  virtual void OnCountDamageChange(int startDay, int endDay) = 0;
  /// The share of the period still to run.
  virtual void OnCountDamageChange(float countDamage) = 0;
};

/// One row of the events panel, as the upgrade countdown sees it. A destroyed row leaves it by itself.
class IEventRow : public engine::Listener {
 public:
  virtual EventPlayerType EventType() const = 0;
  /// Set when the row no longer wants the countdown.
  virtual bool IsStopUpgrade() const = 0;
  /// Once a frame while its upgrade runs; below 0 once it has run out.
  virtual void UpdateTimer(double remainingSeconds) = 0;
  virtual void UpdateInfo() = 0;
};

/// What the controller asks of the events panel.
class IEventsPanel : public engine::Listener {
 public:
  virtual void CreateEvent(const InfoLevelEvent& entry) = 0;
  virtual void UpdateInfo(EventPlayerType type) = 0;
  virtual void CheckAchievementEvent() = 0;
  virtual bool IsShowed() const = 0;
};

/// The gun's event laser: it flies in the event's colour and calls back with whether it hit and the event
/// may start (the shield lets no event through).
using EventLaser = std::function<void(Color color, std::function<void(bool)> isCanStart)>;

class EventController : public Component, public IDateListener {
 public:
  /// Builds the catalogue and the panel's rows, and loads the block.
  void Init(const std::vector<std::shared_ptr<const EventPlayerConfig>>& planetInfoEventPlayerConfigs);
  void SetModel(VerdantController& model) { verdantController = &model; }
  void SetLaser(EventLaser eventLaser) { laser = std::move(eventLaser); }
  void SetPanel(IEventsPanel* events) { panel = events; }

  /// What the runtime events of the mode tell the screens and the planet.
  const std::shared_ptr<EventHooks>& Hooks() const { return hooks; }

  /// None without an entry or a config.
  const std::vector<EventLevel>* GetInfoEventLevels(EventPlayerType type);
  /// The row of the saved level; none when the list is missing or no row matches.
  const EventLevel* GetInfoLevelEvent(EventPlayerType type);
  bool IsMaxLevelEvent(EventPlayerType type);
  bool CheckLock(EventPlayerType type) const;
  int64_t GetCostUnLock(EventPlayerType type) const;
  bool IsActiveEvent(EventPlayerType type) const;
  std::string GetIcon(EventPlayerType type) const;
  std::string GetNameEvent(EventPlayerType type) const;
  std::string GetDescriptionEvent(EventPlayerType type) const;
  Color GetLaserColor(EventPlayerType type) const;
  const std::vector<InfoLevelEvent>& Catalogue() const { return infoLevelEvents; }

  /// Fires the event laser; the callback tells whether it hit and the event may start.
  void StartLaser(EventPlayerType type, std::function<void(bool)> isCanStart);
  /// Orders the event in the day model at that level.
  void ActivateEvent(EventPlayerType type, int levelEvent);
  /// Starts the timed upgrade to the next level; the price is the caller's. One of no time completes at
  /// once. False when there is no level row, an upgrade runs already or the level is at its top.
  bool StartUpgrade(EventPlayerType type, IEventRow* button);
  /// A level row, below the top, and no upgrade running.
  bool CanUpgrade(EventPlayerType type);
  /// Completes the running upgrade: the level rises once, never beyond the table. False when none ran.
  bool EndUpgrade(EventPlayerType type);
  /// Resumes the countdown of a row whose event is upgrading.
  void CheckUpgrade(IEventRow& button);
  /// What finishing the running upgrade costs now, by the share of its time still to run; 0 when none runs.
  int64_t GetSpeedUpPrice(EventPlayerType type);
  /// Seconds left of the running upgrade; 0 when none runs.
  double GetRemainingUpgrade(EventPlayerType type);

  /// Starts, extends or (with a negative count) shortens the events-blocked period.
  void StartBlockEvents(int countDayBlock);
  void StopBlockEvents();
  void CheckEffectBlocked();
  /// The share of the blocked period still to run: a number whatever the record holds.
  static float BlockedShare(int lastDay, int countDay, int endDayId);

  void AddDamageListener(IDamageListener& listener) { damageListeners.Add(listener); }
  void RemoveDamageListener(IDamageListener& listener) { damageListeners.Remove(listener); }
  void OnDateChange(DateTime newDate) override;
  bool IsBlockEvent() const { return isBlockEvent; }

  /// An upgrade completed: the events tab pulses unless its screen is shown.
  Signal<EventPlayerType> onUpgradeFinished;

  std::string pushText = "Push_12";
  std::string pushUpgradeText = "Push_Upgrade";

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  /// The countdown of the rows whose upgrade runs.
  void OnUpdate() override;

 private:
  const EventPlayerConfigInfo* ConfigOf(EventPlayerType type) const;
  const InfoLevelEvent* EntryOf(EventPlayerType type) const;
  void PlanReminders(double upgradeSeconds);
  void FinishCountdown(EventPlayerType type, IEventRow* button);

  std::vector<std::shared_ptr<const EventPlayerConfig>> eventConfigs;
  std::vector<InfoLevelEvent> infoLevelEvents;
  ListenerList<IDamageListener> damageListeners;
  ListenerList<IEventRow> rows;
  std::shared_ptr<EventHooks> hooks = std::make_shared<EventHooks>();
  VerdantController* verdantController = nullptr;
  EventLaser laser;
  IEventsPanel* panel = nullptr;
  bool isBlockEvent = false;
};

}  // namespace verdantOrb
