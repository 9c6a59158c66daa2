// The badge of a permanent bonus on a bar: shown only once the bonus has been bought, and opening the
// bonus screen when tapped.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

struct InfoBonusEvent {
  engine::Widget* panel = nullptr;
  BonusStaticType typeBonus = BonusStaticType::CashBonus;
  engine::Image* IconImage = nullptr;
  engine::Label* title = nullptr;
  engine::Button* OpenButton = nullptr;

  void CheckInfo();
  void ClickButton();
};

}  // namespace verdantOrb
