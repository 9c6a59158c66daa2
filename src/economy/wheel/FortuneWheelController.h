// The fortune wheel's rules: the sector set and its countdown, free spins and their countdown, the winner
// pick with its chance modifiers, and the spin in progress, whose prize is granted exactly once.
#pragma once

#include <optional>
#include <vector>

#include "core/Common.h"
#include "core/data/PlayerData.h"
#include "economy/rewards/RewardInfo.h"
#include "economy/wheel/ILuckyWheelListener.h"
#include "economy/wheel/LuckyWheelConfig.h"

namespace verdantOrb {

class BoxController;
class ItemsController;
class RewardController;

/// A spin paid for and not yet granted: it survives the wheel screen being closed and shown again.
struct PendingSpin {
  int idReward = 0;
  LuckyWheelData sector;
  RewardInfo prize;
  /// The end of the spin has been reported: a wheel shown again over the same spin reports it no more.
  bool isReported = false;
};

class FortuneWheelController : public Component {
 public:
  static constexpr int kFreeSpinSeconds = 3600;

  enum class SpinResult { Started, AlreadySpinning, NoSpins };

  /// What the wheel's prizes go through; before Init, which may roll a new set with them.
  void SetTargets(ItemsController& items, BoxController& boxes, RewardController& rewardController);
  /// Rolls a new set when the saved one does not fit the wheel.
  void Init(LuckyWheelConfig config);

  void AddLuckySpin(int count);
  bool SpendLuckySpin(int count);
  void UpdateTimerLucky();
  /// Rolls a new set and restarts the set countdown.
  void InitTimerNewReward();
  void GenerateReward();
  /// The winning row's index, with the chance modifiers applied.
  int GenerateIdReward() const;
  /// The weights after the modifiers that hold now, in row order.
  std::vector<RandomInfo> ModifiedChances() const;

  /// Pays one free spin and picks the winner. Nothing is paid while a spin is pending.
  SpinResult StartSpin();
  /// After a watched video: picks the winner unless a spin is pending.
  SpinResult StartSpinForVideo();
  const std::optional<PendingSpin>& Pending() const { return pendingSpin; }
  /// The end of the pending spin, as its prize is shown: its sector and the free spins left, once per spin.
  void ReportPrize();
  /// Grants the pending prize once: a box that finds no free slot becomes one free spin. False when none.
  bool ClaimPrize();
  /// The prize of a sector; an item's level within one of the current item level.
  RewardInfo MakePrize(const LuckyWheelData& sector) const;

  void AddLuckyListener(ILuckyWheelListener& listener) { luckyListeners.Add(listener); }
  void RemoveLuckyListener(ILuckyWheelListener& listener) { luckyListeners.Remove(listener); }

  bool IsInitTimer() const { return isInitTimer; }
  bool IsInitLucky() const { return isInitLucky; }
  const LuckyWheelConfig& Config() const { return luckyWheelConfig; }
  /// The saved sectors, one per tile.
  static std::vector<LuckyWheelData> Sectors();

 protected:
  void OnUpdate() override;
  /// A spin still turning when the game scene ends gives its spin back, so that what was paid is not lost.
  void OnDestroy() override;

 private:
  SpinResult Begin();
  /// A countdown longer than its full time, after the clock was set back, is brought back to it.
  void ClampTimers();

  LuckyWheelConfig luckyWheelConfig;
  ListenerList<ILuckyWheelListener> luckyListeners;
  DateTime needDateTime;
  DateTime needDateTimeLucky;
  double timer = 0;
  double timerLucky = 0;
  bool isInitTimer = false;
  bool isInitLucky = false;
  std::optional<PendingSpin> pendingSpin;
  ItemsController* itemsController = nullptr;
  BoxController* boxController = nullptr;
  RewardController* rewardController = nullptr;
};

}  // namespace verdantOrb
