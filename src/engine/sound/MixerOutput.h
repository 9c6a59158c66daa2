// The sound device on SDL_mixer: cached clips, effects that do not pile up, one music track, live gains.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/AudioOutput.h"

namespace engine {

class MixerOutput : public AudioOutput {
 public:
  /// A clip starts at most once per `kRepeatSeconds` and plays on at most `kChannelsPerClip` channels at
  /// once; past that its oldest voice fades out over `kGiveWayMs`, which does not click as a cut would.
  static constexpr double kRepeatSeconds = 0.05;
  static constexpr int kChannelsPerClip = 3;
  static constexpr int kGiveWayMs = 60;
  static constexpr int kChannels = 16;

  /// `realSeconds` tells the time for the repeat rule; by default the system's steady clock.
  explicit MixerOutput(std::function<double()> realSeconds = {});
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;
  ~MixerOutput() override;

  /// Opens the device at the first call, once. Without a device every call of this output does nothing.
  bool IsOpen();
  /// How many channels play the clip now, not counting those that fade it out.
  int Playing(std::string_view clip) const;
  /// How many channels fade the clip out, giving way to newer voices.
  int Fading(std::string_view clip) const;

  void PlayEffect(std::string_view clip, float volume) override;
  void StartMusic(std::string_view clip, bool loops) override;
  void StopMusic() override;
  void SetGains(float effects, float music) override;

 private:
  struct Clip;
  struct Music;
  struct Channel {
    const Clip* clip = nullptr;
    float volume = 0;
    double startedAt = 0;
  };

  bool Open();
  /// Loads a clip at its first use. None when it is missing, which is logged once.
  Clip* FindClip(std::string_view name);
  void Miss(std::string_view name);
  int ChooseChannel(const Clip& clip);
  int Count(std::string_view clip, bool fading) const;
  void ApplyVolume(int channel) const;

  std::function<double()> realSeconds;
  bool hasTriedToOpen = false;
  bool isOpen = false;
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
  std::vector<Channel> channels;
  std::unique_ptr<Music> music;
  float effectsGain = 1;
  float musicGain = 1;
};

}  // namespace engine
