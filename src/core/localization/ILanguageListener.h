// Told when the player chooses another language, after the texts were loaded in it.
#pragma once

#include "core/localization/TypeLanguageEnum.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

class ILanguageListener : public engine::Listener {
 public:
  virtual void OnLanguageChange(TypeLanguageEnum newLanguage) = 0;
};

}  // namespace verdantOrb
