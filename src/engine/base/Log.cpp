/*
 * Passes finished log lines to the device, dropping them while no engine runs, and turns a
 * malformed run-time pattern into a log line instead of an exception.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/Engine.h"
#include "engine/host/Host.h"

namespace engine {

namespace Log {
namespace {
std::atomic<bool> isEnabled = true;
}

void SetEnabled(bool enabled) { isEnabled = enabled; }
bool IsEnabled() { return isEnabled; }

void Write(Level level, std::string_view line) {
  if (Engine::IsRunning()) Device().WriteLog(level, line);
}

}  // namespace Log

std::string FormatWith(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    // The pattern goes in as an argument, so its own braces are not parsed again.
    Log::Error("Bad format \"{}\": {}", pattern, error.what());
    return std::string(pattern);
  }
}

}  // namespace engine
