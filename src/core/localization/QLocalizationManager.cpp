/*
 * Supplies canvas labels with texts from whichever manager the scene has, making one on first
 * need.
 */
#include "core/localization/QLocalizationManager.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/TextKeys.h"

namespace verdantOrb::QTools {

QLocalizationManager::QLocalizationManager() : QTextSource("Localization", "LocalizationNews") {
  // Installed once, by the first manager made. It asks Instance() at each lookup and captures
  // nothing, so it still works when a later scene has another manager.
  if (!TextKeys::lookup) {
    TextKeys::lookup = [](std::string_view key) { return Instance().FindLocalText(key); };
  }
}

void QLocalizationManager::OnLoaded() { TextKeys::Changed(); }

QLocalizationManager& QLocalizationManager::Instance() {
  if (instance) return *instance;
  if (auto* present = Scenes().FindOnly<QLocalizationManager>()) {
    instance = *present;
    return *present;
  }
  auto& made = Scenes().Root().AddChild(std::string(kAutoName)).Add<QLocalizationManager>();
  made.runtimeLanguageDefinition = true;
  made.Init(false);
  instance = made;
  return made;
}

}  // namespace verdantOrb::QTools
