// A fresh folder that is removed with the object.
#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  /// Writes a file below the folder, with the folders that lead to it.
  void Write(const std::filesystem::path& name, std::string_view content) const;

  const std::filesystem::path path;
};

}  // namespace testing_support
