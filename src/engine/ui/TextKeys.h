// How labels that name a text key find its text: the game hands in its tables, the canvas asks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace engine {

struct TextKeys {
  /// None for a key that no table has. Unset, every key reads as itself.
  static inline std::function<std::optional<std::string>(std::string_view key)> lookup;
  /// Raised when the language changed, so that labels read their keys again.
  static inline Signal<> onChanged;
  static inline int version = 0;

  static std::optional<std::string> Find(std::string_view key) {
    return lookup ? lookup(key) : std::optional<std::string>(std::string(key));
  }
  static void Changed() {
    ++version;
    onChanged();
  }
};

}  // namespace engine
