// How the consent window looks: its panel, its text colours and its button.
#pragma once

#include <string>

#include "core/Common.h"
#include "engine/files/Config.h"

namespace verdantOrb::PolicyPopup {

NAMED_ENUM(PolicyViewOrientation, Landscape = 0, Portrait = 1);
NAMED_ENUM(PolicyTypeStyleEnum, Dark = 0, Light = 1);

struct PolicyViewStyle {
  PolicyTypeStyleEnum typeStyle = PolicyTypeStyleEnum::Dark;
  /// Panel styles of the theme.
  std::string windowImageSprite = "sheet";
  Color headerTextColor{1};
  Color mainTextColor{1};
  Color hypertextColor{0, 0.6f, 1, 1};
  std::string okButtonSprite = "go";
  Color okTextColor{1};

  RECORD_FIELDS(typeStyle, windowImageSprite, headerTextColor, mainTextColor, hypertextColor, okButtonSprite,
                okTextColor)
};

/// The consent scene's settings, read from "config/policy.json".
struct PolicyConfig {
  PolicyViewOrientation viewOrientation = PolicyViewOrientation::Portrait;
  /// The policy's address: a web address, or a page shipped with the game.
  std::string urlLink = "text/privacy.html";
  PolicyTypeStyleEnum typeStyle = PolicyTypeStyleEnum::Dark;
  std::vector<PolicyViewStyle> styles;
  float transitionsDuration = 0.6f;

  RECORD_FIELDS(viewOrientation, urlLink, typeStyle, styles, transitionsDuration)

  void Validate(const ConfigRules& rules) const {
    rules.Require(!styles.empty(), "styles must hold at least one style");
    rules.Require(transitionsDuration >= 0, "transitionsDuration must not be negative");
  }
};

}  // namespace verdantOrb::PolicyPopup
