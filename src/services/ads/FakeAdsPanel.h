// The stand-in for an ad in debug builds: a card with its message and up to three ways out.
#pragma once

#include <string>

#include "core/Common.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// On the root widget of "ui/FakeAdsPanel.xml".
class FakeAdsPanel : public Component {
 public:
  FakeAdsPanel();

  /// The cancel and skip buttons show only with their action.
  void Init(const std::string& message, Action finish, Action cancel, Action skip, Action closeAction);

  Button& CancelButton;
  Button& SkippButton;
  Button& CloseButton;
  Label& fakeAdevertText;

 private:
  /// Each action only when given; `close` after it.
  void Run(const Action& action) const;

  Action finishAction;
  Action cancelAction;
  Action skippAction;
  Action close;
};

}  // namespace verdantOrb
