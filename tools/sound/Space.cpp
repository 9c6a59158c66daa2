/*
 * Adds echo and reverb to a buffer in place, the echo first, so that its repeats are reverberated
 * too. Each effect is a step function with its own state, driven by Run, which goes over a loop
 * twice and keeps the second turn. TailSeconds uses the same Scaled and CombFeedback as the
 * reverb, so that its estimate follows the sound.
 */
#include "Space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

// Delays in samples at 44.1 kHz; mutually prime lengths keep the reverb free of a ringing pitch.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356};
constexpr int kAllpassDelays[] = {556, 441};
// A tail counts as over at a thousandth of its level, which is -60 dB.
constexpr double kSilence = 0.001;
// In Hz: the reverb hears less and less of what lies below it.
constexpr double kReverbLowCut = 220;

template <class Step>
void Run(std::vector<float>& samples, bool periodic, Step step) {
  // A warm-up turn leaves the state of the end of the loop at its start.
  if (periodic) {
    // The results are dropped and the buffer stays as it was, so the second turn hears the same
    // input.
    for (const float x : samples) step(x);
  }
  for (float& x : samples) x = static_cast<float>(step(x));
}

// Read gives the value written `length` samples ago only if it comes before Write in each step, as
// both use the same slot.
class DelayLine {
 public:
  explicit DelayLine(int length) : buffer(std::max(length, 1)) {}
  double Read() const { return buffer[at]; }
  void Write(double value) {
    buffer[at] = value;
    at = (at + 1) % buffer.size();
  }

 private:
  std::vector<double> buffer;
  size_t at = 0;
};

// The lower the cutoff, the closer to 1: 3000 Hz at a rate of 22050 gives about 0.425.
double OnePole(double cutoff, double rate) { return std::exp(-2 * std::numbers::pi * cutoff / rate); }

class HighPass {
 public:
  HighPass(double cutoff, double rate) : pole(OnePole(cutoff, rate)) {}
  double Process(double x) {
    // For a constant input the difference is 0, so the output shrinks by `pole` each sample.
    previousOut = x - previousIn + pole * previousOut;
    previousIn = x;
    return previousOut;
  }

 private:
  double pole;
  double previousIn = 0;
  double previousOut = 0;
};

int Scaled(int delay, double size, double rate) {
  // Size 0.5 scales by 0.9, so 1116 becomes 502 samples at 22050 Hz.
  return static_cast<int>(delay * (0.6 + 0.6 * size) * rate / 44100);
}

// Runs from 0.7 to 0.95; staying below 1 is what lets the combs die away.
double CombFeedback(const Reverb& reverb) { return 0.7 + 0.25 * std::clamp(reverb.size, 0.0, 1.0); }

void AddEcho(std::vector<float>& samples, double rate, const Echo& echo, bool periodic) {
  DelayLine line(static_cast<int>(echo.delay * rate));
  const double smoothing = OnePole(echo.tone, rate);
  double dark = 0;
  Run(samples, periodic, [&](double x) {
    const double repeat = line.Read();
    // The low-pass sits in the feedback path: the first repeat comes out unfiltered, and each
    // later one has passed it once more.
    dark = repeat + smoothing * (dark - repeat);
    line.Write(x + echo.feedback * dark);
    return x + echo.mix * repeat;
  });
}

void AddReverb(std::vector<float>& samples, double rate, const Reverb& reverb, bool periodic) {
  struct Comb {
    DelayLine line;
    double store = 0;
  };
  std::vector<Comb> combs;
  for (const int delay : kCombDelays) combs.push_back({DelayLine(Scaled(delay, reverb.size, rate))});
  std::vector<DelayLine> allpasses;
  for (const int delay : kAllpassDelays) allpasses.emplace_back(static_cast<int>(delay * rate / 44100));
  const double feedback = CombFeedback(reverb);
  const double damping = std::clamp(reverb.damping, 0.0, 0.95);
  HighPass low[2] = {HighPass(kReverbLowCut, rate), HighPass(kReverbLowCut, rate)};
  Run(samples, periodic, [&](double x) {
    // The combs ring longest at low pitches, so a bass note fed to them would swell; the lows stay dry.
    const double send = low[1].Process(low[0].Process(x));
    double wet = 0;
    for (Comb& comb : combs) {
      const double out = comb.line.Read();
      comb.store = out * (1 - damping) + comb.store * damping;
      comb.line.Write(send + comb.store * feedback);
      wet += out;
    }
    wet *= 1.0 / std::size(kCombDelays);
    for (DelayLine& allpass : allpasses) {
      const double out = allpass.Read();
      allpass.Write(wet + out * 0.5);
      wet = out - wet;
    }
    return x + reverb.mix * wet;
  });
}

}  // namespace

double TailSeconds(const Echo& echo, const Reverb& reverb, double rate) {
  double tail = 0;
  if (echo.mix > 0 && echo.delay > 0) {
    // Solves feedback^n = 0.001: 0.5 gives n of about 9.97, so a delay of 0.25 s rings for 2.74 s.
    // Feedback 0 has no logarithm and counts as one repeat.
    const double repeats =
        echo.feedback > 0 ? std::log(kSilence) / std::log(std::min(echo.feedback, 0.95)) : 1;
    tail = echo.delay * (repeats + 1);
  }
  if (reverb.mix > 0) {
    const double longest = Scaled(kCombDelays[3], reverb.size, rate) / rate;
    tail = std::max(tail, longest * std::log(kSilence) / std::log(CombFeedback(reverb)));
  }
  return tail;
}

void AddSpace(std::vector<float>& samples, double rate, const Echo& echo, const Reverb& reverb,
              bool periodic) {
  if (echo.mix > 0 && echo.delay > 0) AddEcho(samples, rate, echo, periodic);
  if (reverb.mix > 0) AddReverb(samples, rate, reverb, periodic);
}

void RemoveOffset(std::vector<float>& samples, double rate, bool periodic) {
  HighPass offset(15, rate);
  Run(samples, periodic, [&](double x) { return offset.Process(x); });
}

}  // namespace sound
