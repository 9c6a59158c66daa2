// Everything the program takes from the device it runs on. A window is one host, a test another.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Viewport.h"
#include "engine/time/DateTime.h"

namespace engine {

class AudioOutput;

class Host {
 public:
  /// Starts with the resources that are installed with the program, and this build's kind and version.
  Host(std::filesystem::path dataFolder, uint64_t seed);
  virtual ~Host() = default;

  virtual DateTime WallClock() const = 0;
  virtual AudioOutput& Audio() = 0;
  /// Hands an address to the system's browser. False when it could not be opened.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// Asks for the player's attention while the program is in the background.
  virtual void FlashWindow() = 0;
  /// May be called from any thread.
  virtual void WriteLog(Log::Level level, std::string_view line);

  std::filesystem::path dataFolder;
  std::filesystem::path resourceFolder;
  /// The system's language as a two-letter code in lower case.
  std::string locale = "en";
  std::string version;
  bool isDebugBuild;
  Random random;
  Viewport viewport;

  // Wishes of the program, which the host follows.
  int targetFrameRate = 60;
  bool keepsScreenAwake = false;
};

/// The running engine's host.
Host& Device();

/// Opens a web or mail address, or a page among the resources given by its name, such as "text/help.html".
/// Anything else is refused.
bool OpenLink(std::string_view address);

}  // namespace engine
