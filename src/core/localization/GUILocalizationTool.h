// Writes the texts of a list of labels when the scene starts, and again at every change of language.
#pragma once

#include <vector>

#include "core/Common.h"
#include "core/localization/ILanguageListener.h"
#include "core/localization/Localized.h"

namespace verdantOrb::QTools {

class GUILocalizationTool : public Component, public ILanguageListener {
 public:
  /// The plain labels first, then the rich-text ones.
  void Localize();
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  std::vector<LocalizedText> localizedTexts;
  std::vector<LocalizedTextMP> localizedTextMPs;

 protected:
  /// Writes the labels and follows the language chosen through the profile store.
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace verdantOrb::QTools
