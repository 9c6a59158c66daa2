// The runtime modificators that shape each day: the upgradable base ones, the final ones that turn a day's
// growth and decline into a factor of the bases, and the restriction that holds the planet in a band.
#pragma once

#include "core/data/DayInfoParameters.h"
#include "simulation/modificators/ModificatorConfigs.h"

namespace verdantOrb {

class ModificatorParameter {
 public:
  virtual ~ModificatorParameter() = default;

  /// Stores the config and hands it to the derived kind.
  void Init(const ModificatorConfig& config);
  ModificatorType ModType() const { return baseModConfig ? baseModConfig->ModType : ModificatorType::None; }

  virtual void Prepare(DayInfoParameters& dayInfo);
  virtual bool NeedToActivate(const DayInfoParameters& dayInfo) const;
  /// No caller asks a modificator.
  virtual bool NeedToDeactivate(const DayInfoParameters& dayInfo) const;
  virtual void Calculate(DayInfoParameters& dayInfo);

 protected:
  /// Keeps the config as the derived kind; a config of another kind is a programming error.
  virtual void BaseInit(const ModificatorConfig& config);

  const ModificatorConfig* baseModConfig = nullptr;
};

/// Adds the values of its saved level to the day's modificator factors.
class DefaultMod : public ModificatorParameter {
 public:
  bool NeedToActivate(const DayInfoParameters& dayInfo) const override;
  void Calculate(DayInfoParameters& dayInfo) override;

 protected:
  void BaseInit(const ModificatorConfig& config) override;

 private:
  const DefaultModConfig* selfConfig = nullptr;
};

/// Sets the growth factor by its conditions, and applies it to the growth base.
class GrowthMod : public ModificatorParameter {
 public:
  void Prepare(DayInfoParameters& dayInfo) override;
  bool NeedToActivate(const DayInfoParameters& dayInfo) const override;
  void Calculate(DayInfoParameters& dayInfo) override;

 protected:
  void BaseInit(const ModificatorConfig& config) override;

  const GrowthModConfig* selfConfig = nullptr;
};

/// The same for the decline factor and the decline base.
class DeclineMod : public GrowthMod {
 public:
  void Prepare(DayInfoParameters& dayInfo) override;
  void Calculate(DayInfoParameters& dayInfo) override;

 protected:
  void BaseInit(const ModificatorConfig& config) override;
};

/// Adds the decline of the band the previous day's main value falls in, and clamps the layers to it.
class RestrictionMod : public ModificatorParameter {
 public:
  void Prepare(DayInfoParameters& dayInfo) override;
  bool NeedToActivate(const DayInfoParameters& dayInfo) const override;
  void Calculate(DayInfoParameters& dayInfo) override;

  /// The band found by the last Prepare, or -1.
  int IndexPart() const { return indexPart; }

 protected:
  void BaseInit(const ModificatorConfig& config) override;

 private:
  const RestrictionModConfig* selfConfig = nullptr;
  int indexPart = -1;
};

/// Whether the condition holds between the day's values.
bool ConditionHolds(const ConditionsGrowthDecline& condition, const DayInfoParameters& day);

}  // namespace verdantOrb
