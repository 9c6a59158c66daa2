/*
 * Looks the key up afresh on each call, in the manager's current language.
 */
#include "core/localization/Localized.h"

#include "core/localization/QLocalizationManager.h"

namespace verdantOrb::QTools {

void LocalizedText::Localize() {
  if (text) text->SetText(QLocalizationManager::Instance().GetLocalText(key));
}

}  // namespace verdantOrb::QTools
