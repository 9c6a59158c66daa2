// Synthesises one sound: sound-synth <recipe.json> <output.wav>.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Mix.h"
#include "Recipe.h"
#include "Wav.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: sound-synth <recipe.json> <output.wav>\n", stderr);
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    // Carries no path, because the handler below prints argv[1] in front of each message.
    if (!in) throw std::runtime_error("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const sound::Recipe recipe = sound::ReadRecipe(text.str());
    // Rendering finishes before WriteWav opens the output, so a recipe that throws leaves an
    // existing file as it was.
    sound::WriteWav(argv[2], sound::Render(recipe), static_cast<int>(recipe.rate));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
