#include "core/localization/GUILocalizationTool.h"

namespace verdantOrb::QTools {

void GUILocalizationTool::Localize() {
  for (auto& entry : localizedTexts) entry.Localize();
  for (auto& entry : localizedTextMPs) entry.Localize();
}

void GUILocalizationTool::OnLanguageChange(TypeLanguageEnum) { Localize(); }

void GUILocalizationTool::OnStart() { Localize(); }

}  // namespace verdantOrb::QTools
