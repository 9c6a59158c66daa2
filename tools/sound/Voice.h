// One instrument: how a single note sounds, from its waveform and pitch to its envelope and filter.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

enum class Wave { Sine, Triangle, Square, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

/// In seconds, but `sustain`, which is a level. The release starts when the note's gate ends.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
};

struct Filter {
  FilterKind kind = FilterKind::None;
  /// In Hz; the cutoff glides from `cutoff` to `to` over the note.
  double cutoff = 8000;
  double to = 8000;
  double resonance = 0.707;
};

struct Partial {
  double ratio = 1;
  double gain = 1;
};

struct Voice {
  Wave wave = Wave::Sine;
  std::vector<Partial> partials{Partial{}};
  int unison = 1;
  double detuneCents = 0;
  /// How square the square wave is: small values are round, large ones hard.
  double drive = 2;
  /// The pitch glides by this many semitones over `bendSeconds`, or over the whole note when that is 0.
  double bendSemitones = 0;
  double bendSeconds = 0;
  double vibratoRate = 0;
  double vibratoCents = 0;
  Envelope envelope;
  Filter filter;
  double volume = 1;
};

struct Note {
  double at = 0;
  /// Seconds from the start of the note to its release.
  double gate = 0.1;
  double frequency = 440;
  double volume = 1;
};

/// The note's gate and release.
double NoteSeconds(const Voice& voice, const Note& note);
/// Starts and ends at silence. The same seed gives the same noise and phases.
std::vector<float> RenderNote(const Voice& voice, const Note& note, double rate, uint32_t seed);

}  // namespace sound
