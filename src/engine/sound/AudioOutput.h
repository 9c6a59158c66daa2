// The sound device, as a host provides it. Clips are named after their files in the "sound" resources.
#pragma once

#include <string_view>

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void PlayEffect(std::string_view clip, float volume) = 0;
  /// In place of the music that is playing.
  virtual void StartMusic(std::string_view clip, bool loops) = 0;
  virtual void StopMusic() = 0;
  /// Acts at once, also on what is playing.
  virtual void SetGains(float effects, float music) = 0;
};

}  // namespace engine
