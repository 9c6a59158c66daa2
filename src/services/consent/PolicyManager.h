// The first scene's gatekeeper: it moves on at once after an earlier consent, and otherwise asks for it.
#pragma once

#include <optional>

#include "core/Common.h"
#include "core/localization/QTextSource.h"
#include "services/consent/PolicyView.h"

namespace verdantOrb::PolicyPopup {

class PolicyManager : public Component {
 public:
  static constexpr std::string_view PREFS_KEY = "PrivacyPolicyAccepted";

  PolicyManager(PolicyConfig config, PolicyView& view, QTools::QTextSource& textSource);

  bool IsPolicyAccepted();
  void SetPolicyAccepted(bool accepted);
  /// With consent given, loads the scene that follows this one in the build order.
  void TryLoadNextScene();
  void AcceptPolicy();
  void QuitApplication();

  QTools::QTextSource& textSource;
  PolicyView& view;
  PolicyViewOrientation viewOrientation;
  std::string urlLink;
  PolicyTypeStyleEnum typeStyle;
  std::vector<PolicyViewStyle> styles;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::optional<bool> isAccepted;
};

}  // namespace verdantOrb::PolicyPopup
