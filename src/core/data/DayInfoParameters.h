// One simulated day of a planet run, and the four planet layers it carries.
#pragma once

#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/Live.h"

namespace verdantOrb {

/// Floats on a scale from 0 to 1: 1 is clean for ground, air and clouds; 0 is clean for water.
struct InfoLayer {
  InfoLayer() = default;
  InfoLayer(float ground, float water, float air, float clouds)
      : LayerGround(ground), LayerWater(water), LayerAir(air), LayerClouds(clouds) {}

  float LayerGround = 0.5f;
  float LayerWater = 0;
  float LayerAir = 1;
  float LayerClouds = 1;

  RECORD_FIELDS(LayerGround, LayerWater, LayerAir, LayerClouds)
};

struct DayInfoParameters {
  /// Default layers, empty lists, every number 0 and no day before.
  DayInfoParameters() = default;
  /// A new day: growth and decline start from their bases; `layers` is taken, not copied.
  DayInfoParameters(float main, float growthBase, float declineBase, Live<InfoLayer> layers);
  /// The start day of a run made from a mode's template: its own layers, empty lists, modificator factors 0.
  static Live<DayInfoParameters> CopyOf(const DayInfoParameters& day);

  int id = 0;
  /// The day before; none for the start day. Only the newest day's link is followed.
  Live<DayInfoParameters> lastDay;
  Live<InfoLayer> InfoLayerPlanet = MakeLive<InfoLayer>();
  std::vector<EventPlayerType> EventPlayerActivated;
  std::vector<EventGameType> EventGameActivated;
  float MainParameter = 0;
  float GrowthParameter = 0;
  float KoefGrowth = 0;
  float KoefGrowthMod = 0;
  float RecessionParameter = 0;
  float KoefRecession = 0;
  float KoefRecessionMod = 0;
  float GrowthParameterBase = 0;
  float RecessionParameterBase = 0;

  RECORD_FIELDS(id, lastDay, InfoLayerPlanet, EventPlayerActivated, EventGameActivated, MainParameter,
                GrowthParameter, KoefGrowth, KoefGrowthMod, RecessionParameter, KoefRecession,
                KoefRecessionMod, GrowthParameterBase, RecessionParameterBase)
};

}  // namespace verdantOrb
