// A piece of music as a chord progression played by parts: held chords, roots, arpeggios and melodies.
#pragma once

#include <vector>

#include "Voice.h"

namespace sound {

/// A note of an instrument, by its index among the recipe's instruments.
struct Placed {
  int instrument = 0;
  Note note;
};

enum class Play { Chords, Roots, Arpeggio, Melody };

struct MelodyStep {
  /// 0 is a rest.
  double frequency = 0;
  double beats = 1;
};

struct Part {
  int instrument = 0;
  Play play = Play::Chords;
  /// Chords and roots: note lengths in beats from the start of each chord; a negative length is a rest.
  std::vector<double> rhythm;
  /// Arpeggio: one note per step, picking the chord's notes in this order; past the top it goes an octave up.
  double step = 0.5;
  std::vector<int> order{0, 1, 2, 3};
  /// Melody: played from the start of each pass, and again while the pass lasts.
  std::vector<MelodyStep> melody;
  int octave = 0;
  /// The part of each note's length that it is held.
  double gate = 1;
  double volume = 1;
  /// Each note is up to this much softer, by chance, so that repeats do not sound mechanical.
  double vary = 0;
  /// Seconds between the notes of a chord.
  double strum = 0;
  /// The passes through the progression it plays in, from 1; empty for all.
  std::vector<int> passes;
};

struct Score {
  double tempo = 72;
  double chordBeats = 8;
  /// Each chord as the frequencies of its notes, lowest first.
  std::vector<std::vector<double>> chords;
  int passes = 1;
  std::vector<Part> parts;
};

double LoopSeconds(const Score& score);
std::vector<Placed> Unroll(const Score& score);

}  // namespace sound
