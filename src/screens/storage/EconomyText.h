// The texts the economy's screens share: a localised key, and the "{0} {1}" pairs of a count and a word.
#pragma once

#include <string>

#include <fmt/format.h>

#include "core/localization/QLocalizationManager.h"

namespace verdantOrb {

inline std::string Localised(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

/// "{0} {1}" of a value and the localised word.
template <class T>
std::string CountOf(const T& value, const std::string& keyWord) {
  return fmt::format("{} {}", value, Localised(keyWord));
}

}  // namespace verdantOrb
