// How an editor-set sprite reaches an image: a picture among the resources, else the characters of an icon.
#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace verdantOrb {

void ShowSprite(engine::Image& image, const std::string& sprite);

}  // namespace verdantOrb
