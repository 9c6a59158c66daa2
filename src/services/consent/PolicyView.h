// Shows the consent window in the device's language, fading it in, and reports the player's OK.
#pragma once

#include <map>

#include "core/Common.h"
#include "core/localization/QTextSource.h"
#include "services/consent/PolicyWindow.h"

namespace verdantOrb::PolicyPopup {

class PolicyView : public Component {
 public:
  /// Device language to the code that orders the text and its link.
  static const std::map<std::string, std::string, std::less<>> SystemLanguagesToCodes;

  PolicyView(PolicyWindow* windowLandscape, PolicyWindow* windowPortrait, Widget& transitionCanvas,
             float transitionsDuration);

  void Init(PolicyViewOrientation orientation, const PolicyViewStyle& viewStyle, const std::string& urlLink,
            QTools::QTextSource& textSource);

  /// The text below the header: the policy words, a link in #0099ff, before or after the main text.
  static std::string MainText(std::string_view code, std::string_view text, std::string_view policyWords,
                              std::string_view url);

  std::string language{QTools::DEFAULT_LANGUAGE_CODE};
  PolicyWindow* windowLandscape;
  PolicyWindow* windowPortrait;
  PolicyWindow* window = nullptr;
  Action OnUserAcceptsPolicy;
  Widget& transitionCanvas;
  float transitionsDuration;

 protected:
  void OnUpdate() override;
};

}  // namespace verdantOrb::PolicyPopup
