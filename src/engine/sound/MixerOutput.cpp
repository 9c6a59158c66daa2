/*
 * Plays effects and one music track through SDL_mixer, on a device that the first effect or music
 * start opens if nothing has yet. An effect is looked up in the clip cache, held to the repeat
 * rule, given a channel and set to its volume before it sounds. `channels` mirrors the mixer's
 * channels index by index and points at the clips in `clips`, which therefore stay loaded until
 * the destructor. Gains are stored even while the device is closed and apply once it opens.
 */
#include "engine/sound/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/files/Resources.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferSamples = 1024;

// A gain of 0.25 becomes 32 of the mixer's 128 steps; a very small gain such as 0.003 rounds to
// silence.
int MixerVolume(float gain) { return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)); }

std::string ClipFile(std::string_view name) {
  return ResourcePath("sound/" + std::string(name) + ".wav").string();
}

}  // namespace

struct MixerOutput::Clip {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
  // Minus infinity lets the first start pass the repeat rule whatever the clock reads, even 0.
  double lastStart = -std::numeric_limits<double>::infinity();
};

struct MixerOutput::Music {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, &Mix_FreeMusic};
};

MixerOutput::MixerOutput(std::function<double()> realSeconds) : realSeconds(std::move(realSeconds)) {
  if (!this->realSeconds) {
    this->realSeconds = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  }
}

MixerOutput::~MixerOutput() {
  if (!isOpen) return;
  // Sound halts first because the mixer reads the samples while it plays; they are then freed
  // while the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music.reset();
  clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::IsOpen() {
  if (!hasTriedToOpen) {
    // Set before the attempt, so that a failure is final too: later calls return false without
    // trying again.
    hasTriedToOpen = true;
    isOpen = Open();
  }
  return isOpen;
}

bool MixerOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("No sound device, the game stays silent: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Log::Info("No sound device, the game stays silent: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by what the mixer really allocated, so that each index here is a valid channel there.
  channels.resize(Mix_AllocateChannels(kChannels));
  Mix_VolumeMusic(MixerVolume(musicGain));
  return true;
}

int MixerOutput::Playing(std::string_view clip) const { return Count(clip, false); }

int MixerOutput::Fading(std::string_view clip) const { return Count(clip, true); }

int MixerOutput::Count(std::string_view clip, bool fading) const {
  const auto found = clips.find(clip);
  if (!isOpen || found == clips.end()) return 0;
  int count = 0;
  for (int i = 0; i < std::ssize(channels); ++i) {
    // A finished voice leaves its clip pointer in the slot, so the mixer has to confirm that the
    // channel still plays.
    if (channels[i].clip != found->second.get() || !Mix_Playing(i)) continue;
    if ((Mix_FadingChannel(i) == MIX_FADING_OUT) == fading) ++count;
  }
  return count;
}

// The pointer stays valid as the map grows, since each Clip has its own allocation; voices are
// matched to clips by this address.
MixerOutput::Clip* MixerOutput::FindClip(std::string_view name) {
  if (const auto found = clips.find(name); found != clips.end()) return found->second.get();
  if (missing.contains(name)) return nullptr;
  auto clip = std::make_unique<Clip>();
  clip->chunk.reset(Mix_LoadWAV(ClipFile(name).c_str()));
  if (!clip->chunk) {
    Miss(name);
    return nullptr;
  }
  return clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

// Effects and music share `missing`: a name that failed as one is not tried as the other.
void MixerOutput::Miss(std::string_view name) {
  Log::Warning("The sound \"{}\" is missing: {}", name, Mix_GetError());
  missing.emplace(name);
}

// A free channel; when the clip already has its share, its oldest voice fades out to make way. With none
// free, the clip's oldest voice or else the oldest of all is cut, which a voice that fades out is first.
int MixerOutput::ChooseChannel(const Clip& clip) {
  int own = 0;
  int oldestOwn = -1;
  int oldest = 0;
  int free = -1;
  for (int i = 0; i < std::ssize(channels); ++i) {
    if (!Mix_Playing(i)) {
      if (free < 0) free = i;
      continue;
    }
    if (channels[i].startedAt < channels[oldest].startedAt) oldest = i;
    // Voices already giving way do not count towards the share. With three full voices and one
    // fading, `own` is 3 and the oldest of the three goes next.
    if (channels[i].clip != &clip || Mix_FadingChannel(i) == MIX_FADING_OUT) continue;
    ++own;
    if (oldestOwn < 0 || channels[i].startedAt < channels[oldestOwn].startedAt) oldestOwn = i;
  }
  if (own >= kChannelsPerClip) {
    if (free < 0) return oldestOwn;
    // A silent voice does not fade; it stops.
    if (Mix_FadeOutChannel(oldestOwn, kGiveWayMs) == 0) Mix_HaltChannel(oldestOwn);
  }
  return free >= 0 ? free : oldest;
}

void MixerOutput::ApplyVolume(int channel) const {
  Mix_Volume(channel, MixerVolume(channels[channel].volume * effectsGain));
}

void MixerOutput::PlayEffect(std::string_view clip, float volume) {
  if (!IsOpen()) return;
  Clip* found = FindClip(clip);
  const double now = realSeconds();
  if (!found || now - found->lastStart < kRepeatSeconds) return;
  const int channel = ChooseChannel(*found);
  // The slot is filled first because ApplyVolume reads it, and the volume is set before the start
  // so that the voice does not begin at the channel's previous level.
  channels[channel] = {found, Clamp01(volume), now};
  ApplyVolume(channel);
  if (Mix_PlayChannel(channel, found->chunk.get(), 0) < 0) {
    Log::Warning("The sound \"{}\" cannot be played: {}", clip, Mix_GetError());
    return;
  }
  // Recorded only after a successful start, so a failed one does not hold back the next try. After
  // a start at 1.00 s, a request at 1.03 is dropped and one at 1.06 plays.
  found->lastStart = now;
}

void MixerOutput::StartMusic(std::string_view clip, bool loops) {
  if (!IsOpen()) return;
  // The old track stops before the new one is looked up, so a missing clip leaves silence.
  StopMusic();
  if (missing.contains(clip)) return;
  auto next = std::make_unique<Music>();
  next->track.reset(Mix_LoadMUS(ClipFile(clip).c_str()));
  if (!next->track) {
    Miss(clip);
    return;
  }
  Mix_VolumeMusic(MixerVolume(musicGain));
  if (Mix_PlayMusic(next->track.get(), loops ? -1 : 1) != 0) {
    Log::Warning("The music \"{}\" cannot be played: {}", clip, Mix_GetError());
    return;
  }
  music = std::move(next);
}

void MixerOutput::StopMusic() {
  // Reads the flag rather than calling IsOpen, so that stopping does not open the device.
  if (!isOpen) return;
  Mix_HaltMusic();
  music.reset();
}

void MixerOutput::SetGains(float effects, float musicVolume) {
  effectsGain = Clamp01(effects);
  musicGain = Clamp01(musicVolume);
  if (!isOpen) return;
  for (int i = 0; i < std::ssize(channels); ++i) ApplyVolume(i);
  Mix_VolumeMusic(MixerVolume(musicGain));
}

}  // namespace engine
