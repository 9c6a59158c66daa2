// A device with a virtual clock and no window or sound card. It remembers what the program asked of it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/sound/AudioOutput.h"

namespace engine {
class Engine;
}

namespace playtest {

class VirtualHost : public engine::Host, private engine::AudioOutput {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// 2030-01-15 12:00 UTC.
  static constexpr double kDefaultNow = 1'894'708'800;

  /// Behaves as a release build until told otherwise.
  explicit VirtualHost(std::filesystem::path dataFolder, uint64_t seed = 1);

  /// Moves the wall clock and runs one frame.
  void RunFrame(engine::Engine& engine, double seconds = kFrameSeconds);

  engine::DateTime WallClock() const override { return now; }
  engine::AudioOutput& Audio() override { return *this; }
  bool OpenUrl(const std::string& url) override;
  void FlashWindow() override { ++windowFlashes; }
  void WriteLog(engine::Log::Level level, std::string_view line) override;

  engine::DateTime now = engine::DateTime::FromUnixSeconds(kDefaultNow);
  bool echoesLog = false;

  // The lists keep their newest few thousand entries.
  std::vector<std::string> log;
  std::vector<std::string> openedUrls;
  std::vector<std::string> playedSounds;
  std::string music;
  float effectsGain = 1;
  float musicGain = 1;
  int windowFlashes = 0;

 private:
  void PlayEffect(std::string_view clip, float volume) override;
  void StartMusic(std::string_view clip, bool loops) override;
  void StopMusic() override { music.clear(); }
  void SetGains(float effects, float musicVolume) override;

  std::mutex logMutex;
};

}  // namespace playtest
