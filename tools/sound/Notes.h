// Pitches by their names: "A4" is 440 Hz, "C#3" and "Bb2" carry a sharp or a flat.
#pragma once

#include <string_view>

namespace sound {

/// Throws std::invalid_argument when the name is not a note.
double NoteFrequency(std::string_view name);

}  // namespace sound
