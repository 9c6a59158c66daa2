/*
 * Renders each note alone, adds it into one buffer, then treats the mix as a whole. A loop keeps
 * its exact length and wraps what overhangs; an effect gets room for its tail, which is later cut
 * and faded. The level is set before the cut, as the threshold for cutting is relative to full
 * scale.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.02;
// Below this, relative to full scale, an effect's tail is cut.
constexpr float kInaudible = 0.0003f;

size_t SampleCount(const Recipe& recipe) {
  if (recipe.loops) return static_cast<size_t>(std::llround(recipe.loopSeconds * recipe.rate));
  double end = 0;
  for (const Placed& placed : recipe.notes) {
    // The latest end counts, not the last note: an early long note may outlast those after it.
    end = std::max(end, placed.note.at + NoteSeconds(recipe.instruments[placed.instrument], placed.note));
  }
  return static_cast<size_t>(
      std::ceil((end + TailSeconds(recipe.echo, recipe.reverb, recipe.rate)) * recipe.rate));
}

void Normalise(std::vector<float>& samples, double peakDb) {
  float peak = 0;
  for (const float x : samples) peak = std::max(peak, std::abs(x));
  if (peak == 0) return;
  // A target of -6 dB is a peak of about 0.5, so a mix that peaks at 2 is scaled by about 0.25.
  // Silence has returned above, as it would divide by zero.
  const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
  for (float& x : samples) x *= gain;
}

void TrimAndFade(std::vector<float>& samples, double rate) {
  const auto last =
      std::find_if(samples.rbegin(), samples.rend(), [](float x) { return std::abs(x) > kInaudible; });
  // `rend() - last` is the length up to the last audible sample, or 0 if there is none. The fade's
  // length is added so that it falls on the tail: at 44100, 1000 samples become 1882.
  samples.resize(std::max<size_t>(samples.rend() - last + static_cast<size_t>(kFadeOut * rate), 2));
  const auto fade = [&](size_t count, auto at) {
    // Each fade takes at most half, so the two never overlap.
    count = std::min(count, samples.size() / 2);
    for (size_t i = 0; i < count; ++i) samples[at(i)] *= static_cast<float>(i) / count;
  };
  fade(static_cast<size_t>(kFadeIn * rate), [](size_t i) { return i; });
  fade(static_cast<size_t>(kFadeOut * rate), [&](size_t i) { return samples.size() - 1 - i; });
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
  // At least one sample, or the wrap below would divide by zero.
  std::vector<float> mix(std::max<size_t>(SampleCount(recipe), 1));
  for (size_t k = 0; k < recipe.notes.size(); ++k) {
    const Placed& placed = recipe.notes[k];
    const auto samples = RenderNote(recipe.instruments[placed.instrument], placed.note, recipe.rate,
                                    static_cast<uint32_t>(k + 1));
    const auto start = static_cast<size_t>(std::llround(placed.note.at * recipe.rate));
    for (size_t j = 0; j < samples.size(); ++j) {
      // What rings on past the end of a loop is heard again at its start.
      const size_t at = recipe.loops ? (start + j) % mix.size() : start + j;
      if (at >= mix.size()) break;
      mix[at] += samples[j];
    }
  }
  AddSpace(mix, recipe.rate, recipe.echo, recipe.reverb, recipe.loops);
  RemoveOffset(mix, recipe.rate, recipe.loops);
  Normalise(mix, recipe.peakDb);
  // Cutting or fading a loop would change its length and break its seam.
  if (!recipe.loops) TrimAndFade(mix, recipe.rate);
  return mix;
}

}  // namespace sound
