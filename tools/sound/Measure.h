// What a synthesised sound measures: its length and loudness, how bright it is, and for a loop how smoothly
// its end runs into its start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound {

struct Samples {
  int rate = 0;
  /// In [-1, 1].
  std::vector<float> values;
};

/// Reads a mono 16-bit PCM WAV file as `WriteWav` writes it. Throws std::runtime_error when it is not one.
Samples ReadWav(const std::filesystem::path& file);

struct Measures {
  double seconds = 0;
  /// In dBFS.
  double peakDb = 0;
  double rmsDb = 0;
  /// Where the energy lies: the frequency of a sine whose steps from sample to sample are as large, for
  /// the same loudness.
  double brightnessHz = 0;
  /// The root mean square of the steps from one sample to the next: the measure of the seam.
  double usualStep = 0;
  /// Across the seam of a loop, from its last sample to its first: the step, and the change of the step
  /// (the slope at the start against the slope at the end), both in full scale.
  double seamJump = 0;
  double seamBend = 0;
  /// The loudness of the last 50 ms against the first 50 ms, as a ratio of at least 1.
  double seamLoudness = 1;
  /// The peak of the first quarter millisecond and of the last millisecond, in full scale.
  double startLevel = 0;
  double endLevel = 0;
};

/// The limits every sound keeps.
struct Limits {
  static constexpr double kLoudestDb = -1;
  /// A quieter peak means the sound is all but silent.
  static constexpr double kQuietestDb = -30;
  static constexpr double kLongestEffectSeconds = 3;
  static constexpr double kShortestLoopSeconds = 60;
  /// At the start and the end of an effect, which rise from and fall to silence.
  static constexpr double kEdgeLevel = 0.01;
  /// The step and the bend across a loop's seam, in usual steps: a click would be many of them.
  static constexpr double kSeamSteps = 3;
  static constexpr double kSeamLoudness = 1.5;
};

/// `loops` reads the samples as one turn of a loop, so that the step from the last to the first counts.
Measures Measure(const Samples& samples, bool loops);

/// What breaks the limits, one line each; empty when nothing does.
std::vector<std::string> Faults(const Measures& measures, bool loops);

}  // namespace sound
