/*
 * Builds the translated page's name from the address and the code, and returns it only if such a
 * resource exists.
 */
#include "core/localization/LocalisedPage.h"

#include <algorithm>
#include <cctype>

#include "core/localization/QTextSource.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"

namespace verdantOrb::QTools {

std::string LocalisedPage(std::string_view address, std::string_view languageCode) {
  constexpr std::string_view kPage = ".html";
  // Web addresses may end in ".html" too, hence the look for "://".
  if (!address.ends_with(kPage) || address.find("://") != std::string_view::npos ||
      languageCode == DEFAULT_LANGUAGE_CODE || languageCode.empty()) {
    return std::string(address);
  }
  std::string suffix(languageCode);
  // Codes are upper case and page names lower case: "DE" turns "text/privacy.html" into
  // "text/privacy.de.html".
  std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string page =
      std::string(address.substr(0, address.size() - kPage.size())) + "." + suffix + std::string(kPage);
  return engine::FileExists(engine::ResourcePath(page)) ? page : std::string(address);
}

}  // namespace verdantOrb::QTools
