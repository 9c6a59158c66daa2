/*
 * Supplies what hosts share: where the installed resources lie, the build's kind and version,
 * logging to stderr, and the gate through which links are opened. OpenLink passes web and mail
 * addresses on as they are, and turns the name of a shipped page into a file URL first.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

std::filesystem::path InstalledResources() {
  const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), &SDL_free);
  // A program in /opt/game/bin finds /opt/game/share/verdant-orb. Without a known program folder
  // the path starts from the working directory.
  return (std::filesystem::path(programFolder ? programFolder.get() : ".") / "../share/verdant-orb")
      .lexically_normal();
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // The unsigned type keeps isalnum defined for bytes above 127. Escaping goes byte by byte: a
  // space becomes %20.
  for (const unsigned char c : std::filesystem::absolute(file).generic_string()) {
    const bool isPlain = std::isalnum(c) || std::string_view("/-._~").find(c) != std::string_view::npos;
    url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace

Host::Host(std::filesystem::path dataFolder, uint64_t seed)
    : dataFolder(std::move(dataFolder)),
      resourceFolder(InstalledResources()),
      version(PROGRAM_VERSION),
      isDebugBuild(kIsDebugBuild),
      random(seed) {}

void Host::WriteLog(Log::Level level, std::string_view line) {
  const char* prefix = level == Log::Level::Error     ? "error: "
                       : level == Log::Level::Warning ? "warning: "
                                                      : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

bool OpenLink(std::string_view address) {
  if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) {
    return Device().OpenUrl(std::string(address));
  }
  const std::filesystem::path page(address);
  std::error_code error;
  // The page must be a relative .html path that exists. Any ".." refuses it, even within a file
  // name, and the error argument keeps exists from throwing.
  if (page.is_relative() && page.extension() == ".html" && address.find("..") == std::string_view::npos &&
      exists(Device().resourceFolder / page, error)) {
    return Device().OpenUrl(FileUrl(Device().resourceFolder / page));
  }
  Log::Warning("Not a link that can be opened: {}", address);
  return false;
}

}  // namespace engine
