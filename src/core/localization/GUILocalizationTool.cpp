/*
 * Registers with the profile store from start to destruction. A change of language runs the same
 * full rewrite as the start; the language passed in is ignored, since lookups go by key alone.
 */
#include "core/localization/GUILocalizationTool.h"

#include "core/data/DataManager.h"

namespace verdantOrb::QTools {

void GUILocalizationTool::Localize() {
  for (auto& entry : localizedTexts) entry.Localize();
  for (auto& entry : localizedTextMPs) entry.Localize();
}

void GUILocalizationTool::OnLanguageChange(TypeLanguageEnum) { Localize(); }

void GUILocalizationTool::OnStart() {
  Localize();
  DataManager::Instance().AddLanguageListener(*this);
}

void GUILocalizationTool::OnDestroy() {
  // Teardown never brings the store into being.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb::QTools
