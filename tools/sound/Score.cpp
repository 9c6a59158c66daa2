/*
 * Unrolls a score into a flat list of timed notes. Unroll goes part by part, pass by pass and,
 * except for melodies, chord by chord; the methods of Playing count in beats, and Add turns these
 * into seconds. Notes therefore come out grouped by part, not sorted by time.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace sound {
namespace {

struct Playing {
  const Score& score;
  const Part& part;
  double beatSeconds;
  Noise chance;
  std::vector<Placed>& notes;

  void Add(double beat, double beats, double frequency, int octaves = 0) {
    // With volume 1 and `vary` 0.2, a draw of 0.5 gives 0.9.
    const double volume = part.volume * (1 - part.vary * chance.Next());
    notes.push_back({part.instrument,
                     {beat * beatSeconds, beats * part.gate * beatSeconds,
                      frequency * std::exp2(part.octave + octaves), volume}});
  }

  void Rhythm(double start, const std::vector<double>& chord, bool allNotes) {
    const std::vector<double> whole{score.chordBeats};
    double beat = start;
    // The rhythm is not repeated: when it is shorter than the chord, the rest stays silent.
    for (const double length : part.rhythm.empty() ? whole : part.rhythm) {
      if (beat >= start + score.chordBeats) break;
      // Cut at the chord's end: 3 beats starting at beat 6 of 8 become 2.
      const double beats = std::min(std::abs(length), start + score.chordBeats - beat);
      if (length > 0) {
        for (size_t i = 0; i < (allNotes ? chord.size() : 1); ++i) {
          Add(beat + i * part.strum / beatSeconds, beats, chord[i]);
        }
      }
      beat += beats;
    }
  }

  void Arpeggio(double start, const std::vector<double>& chord) {
    const int size = static_cast<int>(chord.size());
    int k = 0;
    // Ten steps of 0.1 add up to slightly less than 1; the margin stops such rounding from adding
    // an extra note.
    for (double beat = start; beat < start + score.chordBeats - 1e-9; beat += part.step, ++k) {
      const int index = part.order[k % part.order.size()];
      // In a chord of three, entry 4 is note 1, one octave up.
      Add(beat, part.step, chord[index % size], index / size);
    }
  }

  void Melody(double start, double end) {
    double beat = start;
    for (size_t k = 0; beat < end - 1e-9; ++k) {
      const MelodyStep& step = part.melody[k % part.melody.size()];
      const double beats = std::min(step.beats, end - beat);
      if (step.frequency > 0) Add(beat, beats, step.frequency);
      beat += beats;
    }
  }
};

}  // namespace

double LoopSeconds(const Score& score) {
  return score.passes * score.chords.size() * score.chordBeats * 60 / score.tempo;
}

std::vector<Placed> Unroll(const Score& score) {
  std::vector<Placed> notes;
  const double passBeats = score.chords.size() * score.chordBeats;
  for (size_t p = 0; p < score.parts.size(); ++p) {
    const Part& part = score.parts[p];
    // A seed for each part keeps its variation independent of the notes in other parts.
    Playing playing{score, part, 60 / score.tempo, Noise(static_cast<uint32_t>(p + 1)), notes};
    for (int pass = 1; pass <= score.passes; ++pass) {
      if (!part.passes.empty() && std::ranges::find(part.passes, pass) == part.passes.end()) continue;
      const double passStart = (pass - 1) * passBeats;
      if (part.play == Play::Melody) {
        if (!part.melody.empty()) playing.Melody(passStart, passStart + passBeats);
        continue;
      }
      for (size_t c = 0; c < score.chords.size(); ++c) {
        const double start = passStart + c * score.chordBeats;
        if (part.play == Play::Arpeggio) {
          playing.Arpeggio(start, score.chords[c]);
        } else {
          playing.Rhythm(start, score.chords[c], part.play == Play::Chords);
        }
      }
    }
  }
  return notes;
}

}  // namespace sound
