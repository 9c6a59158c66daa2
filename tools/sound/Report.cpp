// Measures the synthesised sounds: sound-report <recipes folder> <sounds folder>. Prints one row a recipe,
// as a Markdown table, and exits with 1 when a sound breaks a limit.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Measure.h"
#include "Recipe.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, which ReadRecipe then refuses as invalid JSON.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: sound-report <recipes folder> <sounds folder>\n", stderr);
    return 2;
  }
  std::vector<fs::path> recipes;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".json") recipes.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the rows in the same order from run to run.
  std::ranges::sort(recipes);
  std::puts("| clip | s | peak dBFS | RMS dBFS | brightness Hz | seam jump | seam bend | seam loudness |");
  std::puts("|---|---:|---:|---:|---:|---:|---:|---:|");
  int broken = 0;
  for (const fs::path& recipe : recipes) {
    const std::string name = recipe.stem().string();
    // Caught for each recipe, so one that fails is reported and counted while the rest still get
    // their rows.
    try {
      // Only the loop flag is used from the recipe; the figures come from the WAV file with the
      // same stem.
      const bool loops = sound::ReadRecipe(ReadText(recipe)).loops;
      const sound::Measures m = sound::Measure(sound::ReadWav(fs::path(argv[2]) / (name + ".wav")), loops);
      // Without a loop there is no seam, and these blank cells keep the row at eight columns.
      std::string seam = "| | | |";
      if (loops) {
        char text[96];
        std::snprintf(text, sizeof text, "| %.2f steps | %.2f steps | %.2f |", m.seamJump / m.usualStep,
                      m.seamBend / m.usualStep, m.seamLoudness);
        seam = text;
      }
      std::printf("| %s%s | %.2f | %.1f | %.1f | %.0f %s\n", name.c_str(), loops ? " (loop)" : "", m.seconds,
                  m.peakDb, m.rmsDb, m.brightnessHz, seam.c_str());
      // Faults go to stderr, so the table on stdout can be redirected by itself.
      for (const std::string& fault : sound::Faults(m, loops)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), fault.c_str());
        ++broken;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
      ++broken;
    }
  }
  // Exit code 2 is reserved for wrong arguments.
  return broken > 0 ? 1 : 0;
}
