// Counts next to words: the form a word takes after a number, by language, and the counted texts of the
// tables. A counted text has one key per form, the word's key followed by "_one", "_few" or "_many", and
// holds "{0}" where the number goes: <reward_money_one EN="{0} coin" RU="{0} монета" .../>.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/localization/QTextSource.h"

namespace verdantOrb::QTools {

/// English and German know one and other (here `Many`); Russian one, few and many.
enum class PluralForm { One, Few, Many };

/// The form of a count in the language of that code: 1 coin, 2 coins; 1, 21, 101 монета; 2, 3, 4, 22 монеты;
/// 0, 5–20, 25, 111 монет. A negative count takes the form of its magnitude; an unknown code counts as
/// English.
PluralForm PluralFormOf(std::string_view languageCode, int64_t count);

/// "_one", "_few" or "_many".
std::string_view SuffixOf(PluralForm form);

/// The count's form of the key in the source's language, with "{0}" replaced by the count's digits in
/// groups of three, kept on one line. A key without forms serves every count: "×{0}" reads "×20 000". A
/// text without "{0}" follows the digits after a space.
std::string CountText(QTextSource& source, std::string_view key, int64_t count);

}  // namespace verdantOrb::QTools
