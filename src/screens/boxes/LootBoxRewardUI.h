// One reward row of the box screens: an icon with a title, or an icon with a line above the amount.
#pragma once

#include <string>

#include "core/Common.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the row's root, made from "components/LootBoxReward".
class LootBoxRewardUI : public Component {
 public:
  LootBoxRewardUI();

  void Init(const std::string& icon, const std::string& title);
  /// An empty `topTitle` shows the main panel with `bottomTitle` as its title.
  void Init(const std::string& icon, const std::string& topTitle, const std::string& bottomTitle);

 private:
  Widget& mainPanel;
  Image& iconImage;
  Label& titleText;
  Widget& otherPanel;
  Image& iconOtherImage;
  Label& titleTopText;
  Label& titleOtherText;
};

}  // namespace verdantOrb
