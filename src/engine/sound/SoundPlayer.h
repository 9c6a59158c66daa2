// One-shot sounds, music with fades, and the volumes over both.
#pragma once

#include <string_view>

#include "engine/base/Lifetime.h"

namespace engine {

class AudioOutput;

struct MusicOptions {
  float volume = 1;
  bool loops = true;
  float fadeInSeconds = 0;
};

class SoundPlayer : public Tracked {
 public:
  explicit SoundPlayer(AudioOutput& output) : output(output) {}

  /// An empty name plays nothing.
  void Play(std::string_view clip, float volume = 1);

  /// Replaces the music and returns the id of the new one. Music plays on across scenes.
  int PlayMusic(std::string_view clip, MusicOptions options = {});
  /// Does nothing when that music has been replaced.
  void StopMusic(int id, float fadeOutSeconds = 0);
  void FadeMusic(int id, float volume, float seconds);

  /// Over effects and music alike.
  float ListenerVolume() const { return listenerVolume; }
  void SetEffectsVolume(float volume);
  void SetMusicVolume(float volume);
  void SetListenerVolume(float volume);
  /// Silences everything without touching the volumes.
  void SetSuspended(bool suspended);

 private:
  void ApplyGains();

  AudioOutput& output;
  float effectsVolume = 1;
  float musicVolume = 1;
  float listenerVolume = 1;
  float trackVolume = 1;
  int musicId = -1;
  bool isSuspended = false;
};

/// The running engine's sound.
SoundPlayer& Sounds();

}  // namespace engine
