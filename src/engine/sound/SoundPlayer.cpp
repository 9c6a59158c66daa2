/*
 * Turns play requests and volume settings into calls on an AudioOutput. Each volume change ends in
 * ApplyGains, which folds the settings into one gain for effects and one for music; a fade goes
 * through it at every step. Music ids count up, so a stop or fade with a replaced id is ignored.
 */
#include "engine/sound/SoundPlayer.h"

#include "engine/sound/AudioOutput.h"
#include "engine/time/Tween.h"

namespace engine {

void SoundPlayer::Play(std::string_view clip, float volume) {
  if (!clip.empty()) output.PlayEffect(clip, Clamp01(volume));
}

int SoundPlayer::PlayMusic(std::string_view clip, MusicOptions options) {
  trackVolume = 0;
  // Set up before the track starts, so that its first sample meets the right gain: 0 with a
  // fade-in, `options.volume` without.
  FadeMusic(++musicId, options.volume, options.fadeInSeconds);
  output.StartMusic(clip, options.loops);
  return musicId;
}

void SoundPlayer::StopMusic(int id, float fadeOutSeconds) {
  if (id != musicId) return;
  FadeMusic(id, 0, fadeOutSeconds);
  Animate(*this).Wait(fadeOutSeconds).Then([this] { output.StopMusic(); }).RealTime();
}

void SoundPlayer::FadeMusic(int id, float volume, float seconds) {
  if (id != musicId) return;
  const auto apply = [this, from = trackVolume, to = Clamp01(volume)](float t) {
    trackVolume = glm::mix(from, to, t);
    ApplyGains();
  };
  Reanimate(*this).Over(seconds, apply, Ease::Linear).RealTime();
  // Takes effect before the call returns; with zero seconds it jumps straight to the target.
  apply(seconds > 0 ? 0 : 1);
}

void SoundPlayer::SetEffectsVolume(float volume) {
  effectsVolume = Clamp01(volume);
  ApplyGains();
}

void SoundPlayer::SetMusicVolume(float volume) {
  musicVolume = Clamp01(volume);
  ApplyGains();
}

void SoundPlayer::SetListenerVolume(float volume) {
  listenerVolume = Clamp01(volume);
  ApplyGains();
}

void SoundPlayer::SetSuspended(bool suspended) {
  isSuspended = suspended;
  ApplyGains();
}

void SoundPlayer::ApplyGains() {
  const float master = isSuspended ? 0 : listenerVolume;
  // Listener 0.5, music 0.8 and track 0.5 give a music gain of 0.2; the track's fade leaves
  // effects alone.
  output.SetGains(master * effectsVolume, master * musicVolume * trackVolume);
}

}  // namespace engine
