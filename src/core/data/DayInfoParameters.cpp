/*
 * Builds day records, either fresh from base values or as a run's start day from a template, and
 * makes sure both kinds carry layers.
 */
#include "core/data/DayInfoParameters.h"

namespace verdantOrb {

// Null layers are replaced by defaults; all coefficients stay 0.
DayInfoParameters::DayInfoParameters(float main, float growthBase, float declineBase, Live<InfoLayer> layers)
    : InfoLayerPlanet(layers ? std::move(layers) : MakeLive<InfoLayer>()),
      MainParameter(main),
      GrowthParameter(growthBase),
      RecessionParameter(declineBase),
      GrowthParameterBase(growthBase),
      RecessionParameterBase(declineBase) {}

Live<DayInfoParameters> DayInfoParameters::CopyOf(const DayInfoParameters& day) {
  auto copy = MakeLive<DayInfoParameters>();
  copy->id = day.id;
  // Shares the previous day's record instead of cloning it.
  copy->lastDay = day.lastDay;
  // Layers are copied by value, so changing the new day leaves the source alone.
  copy->InfoLayerPlanet = MakeLive<InfoLayer>(day.InfoLayerPlanet ? *day.InfoLayerPlanet : InfoLayer());
  copy->MainParameter = day.MainParameter;
  copy->GrowthParameter = day.GrowthParameter;
  copy->KoefGrowth = day.KoefGrowth;
  copy->RecessionParameter = day.RecessionParameter;
  copy->KoefRecession = day.KoefRecession;
  copy->GrowthParameterBase = day.GrowthParameterBase;
  copy->RecessionParameterBase = day.RecessionParameterBase;
  return copy;
}

}  // namespace verdantOrb
