/*
 * Shows a sprite as a picture or as an icon, clearing the other so the two never overlap.
 */
#include "screens/storage/SpriteImage.h"

#include "engine/files/Files.h"
#include "engine/files/Resources.h"

namespace verdantOrb {

void ShowSprite(engine::Image& image, const std::string& sprite) {
  const bool isPicture = sprite.find('.') != std::string::npos;
  if (isPicture && engine::FileExists(engine::ResourcePath(sprite))) {
    image.SetIcon({});
    image.SetPicture(sprite);
    return;
  }
  image.SetPicture({});
  // A picture name without its file shows the gift, not the name.
  image.SetIcon(isPicture ? std::string("🎁") : sprite);
}

}  // namespace verdantOrb
