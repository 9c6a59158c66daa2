/*
 * Decides whether the consent window is needed. OnCreate reads the stored answer and asks for the
 * next scene if consent exists; OnStart fills the view and hooks its OK, which stores the consent
 * and then takes the same path onward. Releasing Back quits.
 */
#include "services/consent/PolicyManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace verdantOrb::PolicyPopup {

PolicyManager::PolicyManager(PolicyConfig config, PolicyView& view, QTools::QTextSource& textSource)
    : textSource(textSource),
      view(view),
      viewOrientation(config.viewOrientation),
      urlLink(std::move(config.urlLink)),
      typeStyle(config.typeStyle),
      styles(std::move(config.styles)) {}

bool PolicyManager::IsPolicyAccepted() {
  // The setting is read once and then kept in isAccepted; a value other than 1 counts as no
  // consent.
  if (!isAccepted) isAccepted = Settings().GetInt(PREFS_KEY) == 1;
  return *isAccepted;
}

void PolicyManager::SetPolicyAccepted(bool accepted) {
  Settings().SetInt(PREFS_KEY, accepted ? 1 : 0);
  // Consent is worth a write at once rather than a few seconds later.
  Settings().Flush();
  isAccepted = accepted;
}

void PolicyManager::TryLoadNextScene() {
  if (IsPolicyAccepted()) Scenes().LoadNext();
}

void PolicyManager::AcceptPolicy() {
  SetPolicyAccepted(true);
  TryLoadNextScene();
}

void PolicyManager::QuitApplication() { Engine::Current().Quit(); }

void PolicyManager::OnCreate() { TryLoadNextScene(); }

void PolicyManager::OnStart() {
  const auto chosen = std::ranges::find(styles, typeStyle, &PolicyViewStyle::typeStyle);
  // An unlisted style falls back to the first, which needs a non-empty list;
  // PolicyConfig::Validate requires one.
  view.Init(viewOrientation, chosen != styles.end() ? *chosen : styles.front(), urlLink, textSource);
  view.OnUserAcceptsPolicy = [this] { AcceptPolicy(); };
}

void PolicyManager::OnUpdate() {
  if (Input().WasReleased(Key::Back)) QuitApplication();
}

}  // namespace verdantOrb::PolicyPopup
