/*
 * Turns the day's figures into growth and decline factors, and holds the planet layers in a band.
 * Init binds each modificator to its config as the derived type; Prepare then reads the day and
 * picks a factor or band, and Calculate applies it. Prepare has to run before Calculate on the
 * same day, because the picked factor waits in the day and the picked band in the modificator.
 * RestrictionMod's Prepare also raises RecessionParameter, which the growth and decline conditions
 * read, so the order of the Prepare calls affects which conditions hold.
 */
#include "simulation/modificators/Modificators.h"

#include <cmath>
#include <stdexcept>

#include "core/data/DataManager.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

namespace {

// The returned pointer is borrowed: the config must outlive the modificator that keeps it. A
// derived config passes too, so a DeclineModConfig is accepted as a GrowthModConfig, but not the
// reverse.
template <class Own>
const Own* As(const ModificatorConfig& config) {
  const auto* own = dynamic_cast<const Own*>(&config);
  if (!own) throw std::logic_error("a modificator was given a config of another kind");
  return own;
}

float ValueOf(ParameterType type, const DayInfoParameters& day) {
  return type == ParameterType::Growth ? day.GrowthParameter : day.RecessionParameter;
}

/// The last holding condition's factor, else 1.
float FactorOf(const std::vector<ConditionsGrowthDecline>& conditions, const DayInfoParameters& day) {
  // Later conditions override earlier ones, so list order matters. With thresholds 10 (factor 1.1)
  // then 50 (factor 1.5), growth 60% ahead gives 1.5; in the reverse order it gives 1.1.
  float koef = 1;
  for (const auto& condition : conditions) {
    if (ConditionHolds(condition, day)) koef = condition.koef;
  }
  return koef;
}

// A value inside the bounds is left alone. A pair of two zeros pins the layer to 0.
void ClampLayer(float& layer, float low, float high) {
  if (layer < low) {
    layer = low;
  } else if (layer > high) {
    layer = high;
  }
}

}  // namespace

// The first parameter is measured as a percentage of the second. With values 150 and 100, Add
// compares 50 with the threshold, so it holds for 40 but not for 50, since the comparison is
// strict. With 80 and 100, Remove compares 20.
bool ConditionHolds(const ConditionsGrowthDecline& condition, const DayInfoParameters& day) {
  const float b = ValueOf(condition.OneParameterType, day);
  const float a = ValueOf(condition.TwoParameterType, day);
  switch (condition.TypeChange) {
    case TypeChangeEnum::Add: return b / a * 100 - 100 > condition.percent;
    case TypeChangeEnum::Remove: return 100 - b / a * 100 > condition.percent;
    // Set ignores percent and treats values less than 0.001 apart as equal.
    case TypeChangeEnum::Set: return std::fabs(b - a) < 0.001f;
  }
  return false;
}

void ModificatorParameter::Init(const ModificatorConfig& config) {
  // Stored before BaseInit, so ModType already answers while the derived kind takes its config.
  baseModConfig = &config;
  BaseInit(config);
}

void ModificatorParameter::BaseInit(const ModificatorConfig&) {}
void ModificatorParameter::Prepare(DayInfoParameters&) {}
bool ModificatorParameter::NeedToActivate(const DayInfoParameters&) const { return false; }
bool ModificatorParameter::NeedToDeactivate(const DayInfoParameters&) const { return false; }
void ModificatorParameter::Calculate(DayInfoParameters&) {}

void DefaultMod::BaseInit(const ModificatorConfig& config) { selfConfig = As<DefaultModConfig>(config); }

bool DefaultMod::NeedToActivate(const DayInfoParameters&) const { return true; }

void DefaultMod::Calculate(DayInfoParameters& dayInfo) {
  const auto record = DataManager::Instance().GetModificatorInfo(selfConfig->ModType);
  // Level 0 stands for a missing record and gives the plain base value, the same as level 1.
  const int level = record ? record->Level : 0;
  // Adds to the factor, so several base modificators accumulate. The step constants are also the
  // defaults of the fields GetValue reads, so the two agree while those fields are unchanged.
  dayInfo.KoefGrowthMod += ModificatorValue(selfConfig->baseGrowthValue, selfConfig->baseGrowthDeltaValue,
                                            level, ModificatorsController::kGrowthStepKoef);
  dayInfo.KoefRecessionMod +=
      ModificatorValue(selfConfig->baseDeclineValue, selfConfig->baseDeclineDeltaValue, level,
                       ModificatorsController::kDeclineStepKoef);
}

void GrowthMod::BaseInit(const ModificatorConfig& config) { selfConfig = As<GrowthModConfig>(config); }

void GrowthMod::Prepare(DayInfoParameters& dayInfo) {
  dayInfo.KoefGrowth = FactorOf(selfConfig->Conditions, dayInfo);
}

bool GrowthMod::NeedToActivate(const DayInfoParameters&) const { return true; }

void GrowthMod::Calculate(DayInfoParameters& dayInfo) { dayInfo.GrowthParameterBase *= dayInfo.KoefGrowth; }

// Fills the pointer inherited from GrowthMod, but insists on the decline config.
void DeclineMod::BaseInit(const ModificatorConfig& config) { selfConfig = As<DeclineModConfig>(config); }

void DeclineMod::Prepare(DayInfoParameters& dayInfo) {
  dayInfo.KoefRecession = FactorOf(selfConfig->Conditions, dayInfo);
}

void DeclineMod::Calculate(DayInfoParameters& dayInfo) {
  dayInfo.RecessionParameterBase *= dayInfo.KoefRecession;
}

void RestrictionMod::BaseInit(const ModificatorConfig& config) {
  selfConfig = As<RestrictionModConfig>(config);
}

void RestrictionMod::Prepare(DayInfoParameters& dayInfo) {
  const auto& run = *DataManager::Instance().VerdantOrbData();
  // The first day has no predecessor and uses its own main value.
  const float last = dayInfo.lastDay ? dayInfo.lastDay->MainParameter : dayInfo.MainParameter;
  const float percent = last / (run.WinParameter - run.LoseParameter) * 100;
  // Cleared first, so that a day outside the bands does not reuse the band of an earlier Prepare.
  indexPart = -1;
  const auto& bands = selfConfig->Conditions;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // The first matching band wins. Both bounds are excluded: with bands 0 to 30 and 30 to 60, a
    // share of exactly 30 falls in neither, so no decline is added and Calculate leaves the layers
    // alone.
    if (bands[i].min < percent && percent < bands[i].max) {
      indexPart = static_cast<int>(i);
      dayInfo.RecessionParameter += bands[i].addDecline;
      return;
    }
  }
}

bool RestrictionMod::NeedToActivate(const DayInfoParameters&) const { return true; }

void RestrictionMod::Calculate(DayInfoParameters& dayInfo) {
  if (indexPart < 0) return;
  const auto& band = selfConfig->Conditions[static_cast<std::size_t>(indexPart)].RestrictionPartLayer;
  // The layers are changed in place, so the day must already have its layer object.
  InfoLayer& layers = *dayInfo.InfoLayerPlanet;
  ClampLayer(layers.LayerAir, band.LayerAirN, band.LayerAirM);
  ClampLayer(layers.LayerClouds, band.LayerCloudsN, band.LayerCloudsM);
  ClampLayer(layers.LayerGround, band.LayerGroundN, band.LayerGroundM);
  ClampLayer(layers.LayerWater, band.LayerWaterN, band.LayerWaterM);
}

}  // namespace verdantOrb
