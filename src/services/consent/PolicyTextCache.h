// The consent text kept with the game, with the time it was last brought up to date.
#pragma once

#include <string>

namespace verdantOrb::PolicyPopup {

struct PolicyTextCache {
  std::string lastUpdateTime;
  std::string textData;

  bool HasData() const { return !lastUpdateTime.empty() && !textData.empty(); }
  const std::string& Read() const { return textData; }
  /// The shipped copy is never rewritten.
  void Write(const std::string& /*text*/) {}
};

}  // namespace verdantOrb::PolicyPopup
