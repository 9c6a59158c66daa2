/*
 * Wires the game into an engine; the widget type, text lookup and scene builders go in before
 * LoadNext, which needs a registered scene to ask for.
 */
#include "app/Bootstrap.h"

#include "app/Scenes.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/Engine.h"
#include "engine/ui/TextKeys.h"
#include "screens/common/SpaceBackdrop.h"

namespace verdantOrb {

void InstallGame(engine::Engine& engine) {
  SpaceBackdrop::Register();
  engine::TextKeys::lookup = [](std::string_view key) {
    return QTools::QLocalizationManager::Instance().FindLocalText(key);
  };
  RegisterScenes(engine.scenes);
  engine.scenes.LoadNext();
}

}  // namespace verdantOrb
