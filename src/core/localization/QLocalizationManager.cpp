#include "core/localization/QLocalizationManager.h"

#include "engine/scene/SceneTree.h"

namespace verdantOrb::QTools {

QLocalizationManager::QLocalizationManager() : QTextSource("Localization", "LocalizationNews") {}

QLocalizationManager& QLocalizationManager::Instance() {
  if (instance) return *instance;
  if (auto* present = Scenes().FindFirst<QLocalizationManager>()) {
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
