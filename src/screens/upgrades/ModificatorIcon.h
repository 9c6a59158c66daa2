// A modificator's icon: its picture where one is shipped, else its symbol from
// "config/modificatorIcons.json".
#pragma once

#include <string>

#include "core/data/GameEnums.h"
#include "engine/ui/Image.h"

namespace verdantOrb {

void ShowModificatorIcon(engine::Image& image, ModificatorType type, const std::string& sprite);

}  // namespace verdantOrb
