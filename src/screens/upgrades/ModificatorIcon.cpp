/*
 * Picks a modificator's look in three steps: the sprite if its file exists, then the configured
 * symbol for the type's name, then a seedling.
 */
#include "screens/upgrades/ModificatorIcon.h"

#include <map>

#include "engine/files/Config.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"

namespace verdantOrb {

void ShowModificatorIcon(engine::Image& image, ModificatorType type, const std::string& sprite) {
  // Read on the first call and kept for the later ones.
  static const auto symbols =
      engine::LoadConfig<std::map<std::string, std::string>>("config/modificatorIcons.json");
  if (!sprite.empty() && engine::FileExists(engine::ResourcePath(sprite))) return image.SetPicture(sprite);
  const auto found = symbols.find(engine::NameOf(type));
  image.SetIcon(found != symbols.end() ? found->second : "🌱");
}

}  // namespace verdantOrb
