/*
 * Appends each event as a line of JSON to a file, after checking the stored consent afresh on
 * every call. Before writing, a file that would grow past the limit is moved aside.
 */
#include "platform/analytics/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/files/SettingsStore.h"
#include "engine/host/Host.h"
#include "services/consent/PolicyManager.h"

namespace verdantOrb {
namespace {

/// Keeps the order of the properties, and writes a float as the float it is.
using OrderedJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                         std::uint64_t, float>;

}  // namespace

bool EventLog::HasConsent() { return engine::Settings().GetInt(PolicyPopup::PolicyManager::PREFS_KEY) == 1; }

bool EventLog::Append(const std::string& event, const EventProperties& properties) const {
  if (!HasConsent()) return false;
  OrderedJson values = OrderedJson::object();
  for (const auto& [key, value] : properties) {
    // A repeated key keeps its first place but takes the last value.
    std::visit([&values, &key](const auto& member) { values[key] = member; }, value);
  }
  // Invalid UTF-8 is replaced rather than thrown on, and no indent keeps the event on one line.
  const std::string line = OrderedJson{{"event", event}, {"properties", std::move(values)}}.dump(
                               -1, ' ', false, OrderedJson::error_handler_t::replace) +
                           '\n';
  const engine::Path file = engine::Device().dataFolder / fileName;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A file not there yet sets the error and skips this. If the move fails, the line still goes
  // into the old file.
  if (!error && size + line.size() > rotateBytes) {
    std::filesystem::rename(file, engine::Path(file) += ".1", error);
    if (error) engine::Log::Warning("Could not rotate {}: {}", fileName, error.message());
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line;
  // Flushed before the check, so that a failed write shows in the result.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace verdantOrb
