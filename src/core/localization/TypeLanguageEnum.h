// The languages the game's texts are written in, as the profile saves the choice.
#pragma once

#include "engine/base/Reflection.h"

namespace verdantOrb {

NAMED_ENUM(TypeLanguageEnum, English = 0, Russian = 1, German = 2);

}  // namespace verdantOrb
