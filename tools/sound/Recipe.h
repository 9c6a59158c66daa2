// A sound as it is written in resources/sound: its voices or its score, the room, and how loud it peaks.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "Score.h"
#include "Space.h"
#include "Voice.h"

namespace sound {

/// The message names the place in the recipe and the rule broken.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Recipe {
  double rate = 22050;
  /// In dBFS; never above -1.
  double peakDb = -3;
  bool loops = false;
  /// The length of one turn of a loop.
  double loopSeconds = 0;
  std::vector<Voice> instruments;
  std::vector<Placed> notes;
  Echo echo;
  Reverb reverb;
};

Recipe ReadRecipe(std::string_view text);

}  // namespace sound
