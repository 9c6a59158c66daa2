// The texts the economy's screens share: a localised key, and a count with its word in the form the count
// asks for.
#pragma once

#include <string>

#include <fmt/format.h>

#include "core/localization/Plural.h"
#include "core/localization/QLocalizationManager.h"

namespace verdantOrb {

inline std::string Localised(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

/// The count and the word of the key in its form for the count: "1 coin", "5 монет".
inline std::string CountOf(int64_t count, const std::string& keyWord) {
  return QTools::CountText(QTools::QLocalizationManager::Instance(), keyWord, count);
}

}  // namespace verdantOrb
