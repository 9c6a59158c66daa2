// The room around a sound: an echo and a light reverb over the whole mix.
#pragma once

#include <vector>

namespace sound {

struct Echo {
  double delay = 0;
  double feedback = 0;
  double mix = 0;
  /// Each repeat is darker than the last, through a low-pass at this cutoff in Hz.
  double tone = 3000;
};

struct Reverb {
  /// From 0, a small room, to 1, a hall.
  double size = 0.5;
  double damping = 0.5;
  double mix = 0;
};

/// How long the echo and the reverb ring on after the sound ends.
double TailSeconds(const Echo& echo, const Reverb& reverb, double rate);

/// A `periodic` buffer is one turn of a loop: what rings on past its end comes back at its start.
void AddSpace(std::vector<float>& samples, double rate, const Echo& echo, const Reverb& reverb,
              bool periodic);

/// Takes away any constant offset, so that the sound rests at zero.
void RemoveOffset(std::vector<float>& samples, double rate, bool periodic);

}  // namespace sound
