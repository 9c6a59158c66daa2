/*
 * Holds named integers in memory and mirrors them to a JSON file. Changes raise a dirty flag;
 * Update lets the flag age before it hands a full snapshot to the background writer, and Flush
 * does so at once. Each result is collected before the next write starts, and a failure raises the
 * flag again.
 */
#include "engine/files/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kWriteDelaySeconds = 20;
// The store writes a few dozen short lines; a file far beyond that is not ours, and reading it would hold up
// the start.
constexpr std::uintmax_t kLargestFileBytes = 1 << 20;

bool IsTooLarge(const Path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return !error && size > kLargestFileBytes;
}

}  // namespace

SettingsStore::SettingsStore(Path path) : file(std::move(path)) {
  if (!FileExists(file)) return;
  const auto json = IsTooLarge(file) ? nlohmann::json()
                                     : nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  // One wrong value rejects the whole file: {"a": 1, "b": 2.5} loads nothing, not even a.
  if (!json.is_object() ||
      !std::all_of(json.begin(), json.end(), [](auto& v) { return v.is_number_integer(); })) {
    // If the file cannot be set aside, StartWrite never overwrites it.
    mayReplaceFile = KeepAside(file).has_value();
    return;
  }
  for (const auto& [key, value] : json.items()) values[key] = TruncateToInt(value.get<double>());
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  if (HasKey(key) && GetInt(key) == value) return;
  values[std::string(key)] = value;
  isDirty = true;
}

void SettingsStore::DeleteKey(std::string_view key) { isDirty |= values.erase(std::string(key)) > 0; }

void SettingsStore::DeleteAll() {
  isDirty |= !values.empty();
  values.clear();
}

void SettingsStore::Flush() {
  CollectWrite();
  if (isDirty) StartWrite();
  CollectWrite();
}

void SettingsStore::Update(float realSeconds) {
  if (writer.IsBusy()) return;
  CollectWrite();
  // The delay counts from the first unsaved change, not the latest, so steady changes cannot put
  // the write off for ever.
  if (isDirty && (dirtySeconds += realSeconds) >= kWriteDelaySeconds) StartWrite();
}

void SettingsStore::StartWrite() {
  // Lowered before the write, so that a change made while it runs raises it again.
  isDirty = false;
  dirtySeconds = 0;
  if (mayReplaceFile) writer.Start(file, nlohmann::json(values).dump(2) + '\n');
}

void SettingsStore::CollectWrite() {
  const std::error_code error = writer.Finish().value_or(std::error_code());
  if (!error) return;
  Log::Warning("Could not write {}: {}", file.string(), error.message());
  isDirty = true;
}

}  // namespace engine
