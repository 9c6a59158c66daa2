/*
 * Turns a letter, an optional sharp or flat and one octave digit into an equal-tempered frequency.
 */
#include "Notes.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sound {

double NoteFrequency(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, from C.
  const auto fail = [&] { return std::invalid_argument("\"" + std::string(name) + "\" is not a note"); };
  if (name.size() < 2) throw fail();
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw fail();
  int step = kSteps[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') step += name[at++] == '#' ? 1 : -1;
  // The length is tested first, so "C#" fails before name[2] is read.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) throw fail();
  const int octave = name[at] - '0';
  // "C#3" has step 1, so 1 - 9 - 12 = -20 semitones from A4, about 138.6 Hz.
  return 440.0 * std::exp2((step - 9 + 12 * (octave - 4)) / 12.0);
}

}  // namespace sound
