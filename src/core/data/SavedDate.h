// Saved dates are 64-bit numbers in the binary form of DateTime; 0 reads as the earliest date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace verdantOrb {

/// The wall clock, or the earliest date while no engine runs.
engine::DateTime ProfileNow();

int64_t ToSavedDate(engine::DateTime date);
engine::DateTime FromSavedDate(int64_t saved);
/// `ToSavedDate(ProfileNow().AddSeconds(seconds))`.
int64_t SavedDateFromNow(double seconds);

/// The same instant in the form DateTime writes; 0 stays 0.
int64_t NormalisedSavedDate(int64_t saved);

/// The binary form as signed decimal text, and back; none when the text is no such number.
std::string SavedDateText(engine::DateTime date);
std::optional<engine::DateTime> ParseSavedDateText(const std::string& text);

}  // namespace verdantOrb
