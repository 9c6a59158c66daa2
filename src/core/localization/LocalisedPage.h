// Pages shipped with the game in each language: "text/privacy.html" is the English page, and
// "text/privacy.ru.html" and "text/privacy.de.html" the same page in Russian and German.
#pragma once

#include <string>
#include <string_view>

namespace verdantOrb::QTools {

/// The shipped page in the language of that code when there is one, else the address as it is (a web
/// address, or a page in English only).
std::string LocalisedPage(std::string_view address, std::string_view languageCode);

}  // namespace verdantOrb::QTools
