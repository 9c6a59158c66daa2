// Whole numbers by name that are kept between runs, in one small file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/files/BackgroundWriter.h"

namespace engine {

/// Changes are gathered and written some seconds later, at a Flush, in the background and at the end.
class SettingsStore {
 public:
  /// A damaged file is kept aside, and the store starts empty.
  explicit SettingsStore(Path file);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Returns when every change is on the disk, or writing has failed.
  void Flush();
  void Update(float realSeconds);

 private:
  void StartWrite();
  void CollectWrite();

  Path file;
  std::map<std::string, int, std::less<>> values;
  BackgroundWriter writer;
  bool isDirty = false;
  bool mayReplaceFile = true;
  float dirtySeconds = 0;
};

/// The running engine's settings.
SettingsStore& Settings();

}  // namespace engine
