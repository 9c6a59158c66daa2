/*
 * Converts between DateTime, its 64-bit binary form and that number as decimal text, taking the
 * current time from the engine when one runs.
 */
#include "core/data/SavedDate.h"

#include <charconv>

#include "engine/Engine.h"

namespace verdantOrb {
namespace {

/// The two bits above the ticks tell the kind of time; they do not change the instant.
constexpr int64_t kKindBits = static_cast<int64_t>(uint64_t{3} << 62);

}  // namespace

engine::DateTime ProfileNow() { return engine::Engine::IsRunning() ? engine::Now() : engine::DateTime(); }

int64_t ToSavedDate(engine::DateTime date) { return date.ToBinary(); }

engine::DateTime FromSavedDate(int64_t saved) { return engine::DateTime::FromBinary(saved); }

int64_t SavedDateFromNow(double seconds) { return ToSavedDate(ProfileNow().AddSeconds(seconds)); }

int64_t NormalisedSavedDate(int64_t saved) {
  if (saved == 0) return 0;
  const int64_t normal = ToSavedDate(FromSavedDate(saved));
  // Only the bits below the kind are compared: if they survive the round trip, the saved number is
  // returned with its own kind bits, else the rewritten one.
  return (normal & ~kKindBits) == (saved & ~kKindBits) ? saved : normal;
}

std::string SavedDateText(engine::DateTime date) { return std::to_string(ToSavedDate(date)); }

std::optional<engine::DateTime> ParseSavedDateText(const std::string& text) {
  int64_t saved = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, saved);
  // The number must fill the text: "12x" stops early and is refused, as are a leading space and a
  // value beyond 64 bits.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return FromSavedDate(saved);
}

}  // namespace verdantOrb
