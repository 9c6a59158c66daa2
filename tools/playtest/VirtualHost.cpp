/*
 * Keeps a record in place of a device: `RunFrame` moves the clock by the seconds it is given, and
 * sounds, music, volumes and opened addresses end up in fields.
 */
#include "playtest/VirtualHost.h"

#include "engine/Engine.h"

namespace playtest {
namespace {

void Remember(std::vector<std::string>& list, std::string_view entry) {
  constexpr std::ptrdiff_t kKept = 2000;
  // Trims in bulk, so that the costly erase at the front is rare: at 4000 entries the oldest 2000
  // go, then the new one is added.
  if (std::ssize(list) >= 2 * kKept) list.erase(list.begin(), list.end() - kKept);
  list.emplace_back(entry);
}

}  // namespace

VirtualHost::VirtualHost(std::filesystem::path dataFolder, uint64_t seed)
    : Host(std::move(dataFolder), seed) {
  isDebugBuild = false;
}

void VirtualHost::RunFrame(engine::Engine& engine, double seconds) {
  // The clock moves first, so the frame already sees its new time.
  now = now.AddSeconds(seconds);
  engine.RunFrame(seconds);
}

bool VirtualHost::OpenUrl(const std::string& url) {
  Remember(openedUrls, url);
  return true;
}

void VirtualHost::WriteLog(engine::Log::Level level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  Remember(log, line);
  if (echoesLog) Host::WriteLog(level, line);
}

void VirtualHost::PlayEffect(std::string_view clip, float) { Remember(playedSounds, clip); }
void VirtualHost::StartMusic(std::string_view clip, bool) { music = clip; }

void VirtualHost::SetGains(float effects, float musicVolume) {
  effectsGain = effects;
  musicGain = musicVolume;
}

}  // namespace playtest
