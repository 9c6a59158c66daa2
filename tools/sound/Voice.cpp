/*
 * Synthesises one note sample by sample: oscillators or noise, then the filter, then envelope and
 * volume. NoteSeconds adds the release to the gate, so the buffer ends where Level reaches
 * silence. Phases, filter and noise live within one call of RenderNote, so the same arguments give
 * the same samples.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace sound {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
// The shortest release that does not click.
constexpr double kMinRelease = 0.003;

// Used for both the buffer's length and the fade, so the two agree, and Level never divides by 0.
double Release(const Voice& voice) { return std::max(voice.envelope.release, kMinRelease); }

// Rises along a half cosine, then falls along a square curve: half way through the decay to a
// sustain of 0.7, the level is 0.7 + 0.3 * 0.25 = 0.775.
double HeldLevel(const Envelope& envelope, double t) {
  if (t < envelope.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / envelope.attack);
  t -= envelope.attack;
  if (t >= envelope.decay) return envelope.sustain;
  const double left = 1 - t / envelope.decay;
  return envelope.sustain + (1 - envelope.sustain) * left * left;
}

double Level(const Envelope& envelope, double release, double t, double gate) {
  if (t < gate) return HeldLevel(envelope, t);
  const double left = 1 - (t - gate) / release;
  // Fades from the level reached at the gate, so a note let go during its attack does not jump.
  return left <= 0 ? 0 : HeldLevel(envelope, gate) * left * left;
}

double Shape(const Voice& voice, double phase) {
  switch (voice.wave) {
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    // Dividing by tanh(drive) keeps the peak at 1 for any drive; a drive of 0 would divide by 0,
    // and recipes start at 0.1.
    case Wave::Square: return std::tanh(voice.drive * std::sin(kTau * phase)) / std::tanh(voice.drive);
    default: return std::sin(kTau * phase);
  }
}

// A state-variable filter in the trapezoidal form, which stays stable while its cutoff moves.
class StateVariableFilter {
 public:
  StateVariableFilter(FilterKind kind, double resonance)
      : kind(kind), damping(1 / std::max(resonance, 0.1)) {}

  double Process(double input, double cutoffOverRate) {
    // The tangent grows without bound towards half the rate, hence the upper limit.
    const double g = std::tan(std::numbers::pi * std::clamp(cutoffOverRate, 1e-5, 0.45));
    const double a1 = 1 / (1 + g * (g + damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::Highpass: return input - damping * v1 - v2;
      case FilterKind::Bandpass: return v1;
      default: return v2;
    }
  }

 private:
  FilterKind kind;
  double damping;
  double ic1 = 0;
  double ic2 = 0;
};

}  // namespace

double NoteSeconds(const Voice& voice, const Note& note) { return note.gate + Release(voice); }

std::vector<float> RenderNote(const Voice& voice, const Note& note, double rate, uint32_t seed) {
  const double release = Release(voice);
  const double seconds = NoteSeconds(voice, note);
  const double bendSeconds = voice.bendSeconds > 0 ? voice.bendSeconds : seconds;
  const int unison = std::max(voice.unison, 1);
  Noise noise(seed);
  // One phase per partial of each unison voice, in the order the loops below walk them.
  std::vector<double> phases(unison * voice.partials.size());
  for (double& phase : phases) phase = noise.Next();  // Unison voices that start in phase sound like one.
  StateVariableFilter filter(voice.filter.kind, voice.filter.resonance);

  std::vector<float> samples(static_cast<size_t>(std::ceil(seconds * rate)));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = i / rate;
    const double cents = 100 * voice.bendSemitones * std::min(t / bendSeconds, 1.0) +
                         voice.vibratoCents * std::sin(kTau * voice.vibratoRate * t);
    const double frequency = note.frequency * std::exp2(cents / 1200);
    double value = 0;
    if (voice.wave == Wave::Noise) {
      value = noise.Signed();
    } else {
      double* phase = phases.data();
      for (int u = 0; u < unison; ++u) {
        // Three voices get -1, 0 and 1; a single one would divide by 0.
        const double spread = unison > 1 ? 2.0 * u / (unison - 1) - 1 : 0;
        const double voiceFrequency = frequency * std::exp2(spread * voice.detuneCents / 1200);
        for (const Partial& partial : voice.partials) {
          // Adding up steps, instead of deriving the phase from t, lets the pitch bend without a
          // break in the wave.
          const double step = voiceFrequency * partial.ratio / rate;
          *phase += step;
          *phase -= std::floor(*phase);
          if (step < 0.45) value += partial.gain * Shape(voice, *phase);  // Above that it would alias.
          ++phase;
        }
      }
      value /= unison;
    }
    if (voice.filter.kind != FilterKind::None) {
      const double progress = std::min(t / seconds, 1.0);
      // Moves by equal ratios: from 8000 to 2000 Hz, half way is 4000.
      const double cutoff = voice.filter.cutoff * std::pow(voice.filter.to / voice.filter.cutoff, progress);
      value = filter.Process(value, cutoff / rate);
    }
    value *= Level(voice.envelope, release, t, note.gate) * voice.volume * note.volume;
    samples[i] = static_cast<float>(value);
  }
  return samples;
}

}  // namespace sound
