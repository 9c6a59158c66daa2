/*
 * Turns a mode's JSON file into checked settings, and those settings into the start of a run.
 * LoadModeInfo finds the file by the mode's name, and Validate holds the rules its values must
 * meet. ToRunStart then joins the day-0 record from StartDay with the money and thresholds.
 */
#include "simulation/ecology/ModeInfo.h"

#include <cmath>

namespace verdantOrb {

void ModeInfo::Validate(const engine::ConfigRules& rules) const {
  // The order of the thresholds sets the direction of the run: with win 0 and lose 100, a main
  // value of 0 or less wins. Equal ones, say 50 and 50, would end the run at every value.
  rules.Require(std::isfinite(WinParameter) && std::isfinite(LoseParameter) && WinParameter != LoseParameter,
                "the win and lose thresholds must be distinct numbers");
  rules.Require(timeWaitForNewDay > 0, "timeWaitForNewDay must be positive");
  rules.Require(startMoney >= 0, "startMoney must not be negative");
  for (const auto& config : BaseModificatorConfigs) {
    rules.Require(dynamic_cast<const ModificatorUpgradeConfig*>(config.get()) != nullptr,
                  "every base modificator is of the kind \"Default\"");
  }
  for (const auto& config : FinalModificatorConfigs) {
    rules.Require(dynamic_cast<const GrowthModConfig*>(config.get()) != nullptr,
                  "every final modificator is of the kind \"Growth\" or \"Decline\"");
  }
  if (RestrictionModificatorConfig) {
    rules.Require(dynamic_cast<const RestrictionModConfig*>(RestrictionModificatorConfig->get()) != nullptr,
                  "the restriction modificator is of the kind \"Restriction\"");
  }
}

DayInfoParameters ModeInfo::StartDay() const {
  DayInfoParameters day(StartParameters.MainParameter, StartParameters.GrowthParameterBase,
                        StartParameters.RecessionParameterBase,
                        MakeLive<InfoLayer>(StartParameters.InfoLayerPlanet));
  return day;
}

RunStartInfo ModeInfo::ToRunStart() const {
  RunStartInfo start;
  start.ModeGame = ModeGame;
  start.StartParameters = StartDay();
  start.startMoney = startMoney;
  start.WinParameter = WinParameter;
  start.LoseParameter = LoseParameter;
  return start;
}

std::string ModeResource(verdantOrb::ModeGame mode) {
  return "config/modes/" + engine::NameOf(mode) + ".json";
}

ModeInfo LoadModeInfo(verdantOrb::ModeGame mode) {
  auto info = engine::LoadConfig<ModeInfo>(ModeResource(mode));
  // Set after the load, so the requested mode wins over whatever ModeGame the file holds.
  info.ModeGame = mode;
  return info;
}

}  // namespace verdantOrb
