/*
 * Reads a WAV file into samples, measures them and names the limits that the measures break.
 * `Faults` sees only the measures, so `loops` must be the same for it as for `Measure`: otherwise
 * the seam fields still hold their defaults, which pass the seam checks.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

// The highest byte comes last, so the loop runs backwards: the bytes 44 AC (hex) give AC44, or
// 44100. The cast keeps a byte above 127 from spreading its sign over the higher bits. The caller
// makes sure that the bytes exist.
uint32_t Little(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Half of full scale gives about -6. Silence has no logarithm, so -200 stands in for it, far below
// the limits.
double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

double Rms(const std::vector<float>& values, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(values[i]) * values[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

}  // namespace

Samples ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto fail = [&](const std::string& why) { return std::runtime_error(file.string() + ": " + why); };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    throw fail("not a WAV file");
  Samples samples;
  bool hasData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = Little(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) throw fail("a chunk runs past the end");
    if (id == "fmt ") {
      // The chunk's content starts at `at + 8`: the format code is its first field, the channels
      // follow 2 bytes in, the rate 4 and the bits per sample 14.
      if (size < 16 || Little(bytes, at + 8, 2) != 1 || Little(bytes, at + 10, 2) != 1 ||
          Little(bytes, at + 22, 2) != 16)
        throw fail("not mono 16-bit PCM");
      samples.rate = static_cast<int>(Little(bytes, at + 12, 4));
    } else if (id == "data") {
      hasData = true;
      for (size_t i = 0; i + 1 < size; i += 2) {
        // The cast to 16 bits brings back the sign: FFFF (hex) is -1, not 65535. Values run from
        // -1 to just under 1.
        samples.values.push_back(static_cast<int16_t>(Little(bytes, at + 8 + i, 2)) / 32768.0f);
      }
    }
    // A chunk of odd size is followed by a pad byte that its size does not count: 5 bytes of
    // content move `at` by 14.
    at += 8 + size + size % 2;
  }
  if (samples.rate <= 0 || !hasData) throw fail("has no format or no data");
  return samples;
}

Measures Measure(const Samples& samples, bool loops) {
  const std::vector<float>& x = samples.values;
  Measures measures;
  // Too short a sound returns the defaults. Their peak of 0 dB lies above the limit of -1, so
  // `Faults` still reports it.
  if (x.size() < 3 || samples.rate <= 0) return measures;
  const size_t n = x.size();
  measures.seconds = static_cast<double>(n) / samples.rate;
  float peak = 0;
  for (const float value : x) peak = std::max(peak, std::abs(value));
  measures.peakDb = Decibels(peak);
  const double rms = Rms(x, 0, n);
  measures.rmsDb = Decibels(rms);
  double steps = 0;
  for (size_t i = 1; i < n; ++i) steps += std::pow(static_cast<double>(x[i]) - x[i - 1], 2);
  measures.usualStep = std::sqrt(steps / static_cast<double>(n - 1));
  // A sine of frequency f steps by 2 sin(pi f / rate) times its own loudness, on average.
  if (rms > 0) {
    // Solves that relation for f. At a rate of 44100, steps as large as the loudness give
    // asin(0.5), a sixth of pi, and so 7350 Hz. The `min` keeps `asin` within its domain and the
    // result at half the rate or less.
    measures.brightnessHz =
        samples.rate / std::numbers::pi * std::asin(std::min(measures.usualStep / rms / 2, 1.0));
  }
  if (loops) {
    const double across = static_cast<double>(x[0]) - x[n - 1];
    measures.seamJump = std::abs(across);
    const double before = static_cast<double>(x[n - 1]) - x[n - 2];
    const double after = static_cast<double>(x[1]) - x[0];
    // Compares the step across the seam with its neighbours on both sides. An end of 0.1, 0.2 that
    // runs into 0.3, 0.4 steps by 0.1 throughout, so it bends by nothing although it jumps by 0.1.
    measures.seamBend = std::max(std::abs(across - before), std::abs(after - across));
    // A twentieth of a second, or half of a shorter sound, so that the two windows never overlap.
    const auto window = std::min(n / 2, static_cast<size_t>(samples.rate / 20));
    const double end = Rms(x, n - window, n);
    const double start = Rms(x, 0, window);
    measures.seamLoudness = std::min(end, start) > 0 ? std::max(end, start) / std::min(end, start) : 1;
  }
  const auto peakOf = [&](size_t from, size_t to) {
    float level = 0;
    for (size_t i = from; i < to; ++i) level = std::max(level, std::abs(x[i]));
    return static_cast<double>(level);
  };
  measures.startLevel = peakOf(0, std::min(n, static_cast<size_t>(samples.rate / 4000)));
  measures.endLevel = peakOf(n - std::min(n, static_cast<size_t>(samples.rate / 1000)), n);
  return measures;
}

std::vector<std::string> Faults(const Measures& m, bool loops) {
  std::vector<std::string> faults;
  const auto check = [&](bool isKept, const std::string& what) {
    if (!isKept) faults.push_back(what);
  };
  check(m.peakDb <= Limits::kLoudestDb, "peaks too near full scale");
  check(m.peakDb >= Limits::kQuietestDb, "is all but silent");
  if (loops) {
    check(m.seconds >= Limits::kShortestLoopSeconds, "loops in under a minute");
    // The seam is judged against the sound's own steps: with a usual step of 0.02, a jump of up to
    // 0.06 passes.
    check(m.seamJump <= Limits::kSeamSteps * m.usualStep, "jumps at the seam");
    check(m.seamBend <= Limits::kSeamSteps * m.usualStep, "bends sharply at the seam");
    check(m.seamLoudness <= Limits::kSeamLoudness, "changes loudness at the seam");
  } else {
    check(m.seconds <= Limits::kLongestEffectSeconds, "lasts too long for an effect");
    check(m.startLevel <= Limits::kEdgeLevel, "does not start from silence");
    check(m.endLevel <= Limits::kEdgeLevel, "does not end in silence");
  }
  return faults;
}

}  // namespace sound
