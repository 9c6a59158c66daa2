// The behaviour of an item being used: instant kinds do their work and end at once, duration kinds keep an
// effect in force for a number of game days and end on the day after the last.
#pragma once

#include <optional>

#include "core/data/Live.h"
#include "core/data/VerdantOrbData.h"
#include "economy/items/ItemConfigs.h"

namespace verdantOrb {

class ItemLogic {
 public:
  virtual ~ItemLogic() = default;

  void Init(const ItemBasicConfig& config, int level);
  /// Binds the controller that consumes the piece when the item ends.
  void Bind(ItemsController& itemsController) { controller = &itemsController; }

  virtual void BaseInit(const ItemBasicConfig&) {}
  virtual void ActivateState(int) { isActivate = true; }
  virtual void ReactivateState(const Live<ItemActivated>&) { isActivate = true; }
  virtual void DeactivateState() { isActivate = false; }
  /// Per-frame progress; no kind reports one.
  virtual std::optional<ItemDisplayProgress> Update() { return std::nullopt; }
  /// The progress on that day; none once ended. The first call past the last day ends the effect.
  virtual std::optional<ItemDisplayProgress> DayEffect(int) { return std::nullopt; }

  const ItemBasicConfig& BaseConfig() const { return *baseConfig; }
  bool IsActivate() const { return isActivate; }
  int Level = 0;

 protected:
  const ItemBasicConfig* baseConfig = nullptr;
  ItemsController* controller = nullptr;
  bool isActivate = false;
};

/// The five kinds that keep an effect in force; they differ only in the effect they switch.
class ItemDurationLogic : public ItemLogic {
 public:
  void BaseInit(const ItemBasicConfig& config) override;
  void ActivateState(int level) override;
  void ReactivateState(const Live<ItemActivated>& record) override;
  void DeactivateState() override;
  std::optional<ItemDisplayProgress> DayEffect(int idCurrentDay) override;

 protected:
  virtual void SwitchEffect(bool on) = 0;
  /// Each day's progress beyond the row; the ecology item moves the top bar's timer.
  virtual void OnProgress(const ItemDisplayProgress&) {}
  const ItemDayLevel& Row() const;

  const ItemDayConfig* selfConfig = nullptr;
  ItemDisplayProgress itemProgress;
  Live<ItemActivated> infoActivated;
};

class ItemDisableShieldLogic final : public ItemDurationLogic {
  void SwitchEffect(bool on) override;
};
class ItemDisableRocketLogic final : public ItemDurationLogic {
  void SwitchEffect(bool on) override;
};
class ItemIncreaseEcologyLogic final : public ItemDurationLogic {
  void SwitchEffect(bool on) override;
  void OnProgress(const ItemDisplayProgress& progress) override;
};
class ItemUnlimitedShootLogic final : public ItemDurationLogic {
  void SwitchEffect(bool on) override;
};
class ItemStopRecessionLogic final : public ItemDurationLogic {
  void SwitchEffect(bool on) override;
};

/// Instant: starts the asset's player event at the item's level.
class ItemEventLogic final : public ItemLogic {
 public:
  void ActivateState(int level) override;
  void DeactivateState() override;
};

/// Instant: grants the row's money.
class ItemMoneyLogic final : public ItemLogic {
 public:
  void ActivateState(int level) override;
  void DeactivateState() override;
};

}  // namespace verdantOrb
