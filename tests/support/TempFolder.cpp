/*
 * Makes, fills and deletes a uniquely named folder in the system's temporary directory.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "verdant-orb-XXXXXX";
  // mkdtemp overwrites the X's in place, leaving the real name in pattern.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

TempFolder::TempFolder() : path(MakeFolder()) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw from the destructor.
  remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  create_directories((path / name).parent_path());
  std::ofstream(path / name, std::ios::binary) << content;
}

}  // namespace testing_support
