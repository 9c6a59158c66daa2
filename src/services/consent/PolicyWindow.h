// The consent window of one orientation: its panel, header, text with the policy link, and OK button.
#pragma once

#include "core/Common.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/consent/PolicyViewStyle.h"

namespace verdantOrb::PolicyPopup {

class PolicyWindow : public Component {
 public:
  /// Binds the widgets of the layout below its node.
  PolicyWindow();

  /// Each part that is present takes its share of the style.
  void Style(const PolicyViewStyle& style);

  Panel* windowImage;
  Label* headerText;
  Label* mainText;
  Button* okButton;
  Label* okText;
};

}  // namespace verdantOrb::PolicyPopup
