// Compares every PNG below a reference folder with the one of the same path below another, pixel by pixel:
//   compare-shots REFERENCE CANDIDATE [TOLERANCE] [DIFFERENCES]
// A pixel differs when one of its channels is more than TOLERANCE (2 unless given) apart. Prints a line for
// each picture that differs or is missing, then a summary; exits with 1 when any picture differs. Where a
// DIFFERENCES folder is given, each picture that differs is written there with its differing pixels in red
// over a dimmed reference, to be looked at.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Load(const std::filesystem::path& file) {
  SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded) return {nullptr, &SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

struct Difference {
  long pixels = 0;
  int largest = 0;
};

/// Dims `a` and marks in red the pixels where it and `b` are more than `tolerance` apart.
Difference Compare(SDL_Surface& a, const SDL_Surface& b, int tolerance, bool marks) {
  Difference difference;
  for (int y = 0; y < a.h; ++y) {
    auto* rowA = static_cast<uint8_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch;
    const auto* rowB = static_cast<const uint8_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < a.w; ++x) {
      int largest = 0;
      for (int channel = 0; channel < 3; ++channel)
        largest = std::max(largest, std::abs(rowA[4 * x + channel] - rowB[4 * x + channel]));
      difference.largest = std::max(difference.largest, largest);
      if (largest > tolerance) ++difference.pixels;
      if (!marks) continue;
      for (int channel = 0; channel < 3; ++channel) {
        const int dimmed = rowA[4 * x + channel] / 4;
        rowA[4 * x + channel] = static_cast<uint8_t>(largest > tolerance ? (channel == 0 ? 255 : 0) : dimmed);
      }
    }
  }
  return difference;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    fmt::print(stderr, "usage: compare-shots REFERENCE CANDIDATE [TOLERANCE] [DIFFERENCES]\n");
    return 2;
  }
  const std::filesystem::path reference = argv[1];
  const std::filesystem::path candidate = argv[2];
  const int tolerance = argc >= 4 ? std::atoi(argv[3]) : 2;
  const std::filesystem::path differences = argc == 5 ? argv[4] : "";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(reference)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      files.push_back(std::filesystem::relative(entry.path(), reference));
  }
  std::ranges::sort(files);
  int same = 0;
  int differing = 0;
  int missing = 0;
  int largest = 0;
  for (const auto& file : files) {
    const SurfacePtr a = Load(reference / file);
    const SurfacePtr b = Load(candidate / file);
    if (!a || !b) {
      fmt::print("missing   {}\n", file.string());
      ++missing;
      continue;
    }
    if (a->w != b->w || a->h != b->h) {
      fmt::print("differs   {}: {}x{} against {}x{}\n", file.string(), a->w, a->h, b->w, b->h);
      ++differing;
      continue;
    }
    const Difference difference = Compare(*a, *b, tolerance, !differences.empty());
    largest = std::max(largest, difference.largest);
    if (difference.pixels == 0) {
      ++same;
      continue;
    }
    fmt::print("differs   {}: {} pixels ({:.3f} %) beyond {}, at most {} apart\n", file.string(),
               difference.pixels, 100.0 * static_cast<double>(difference.pixels) / (a->w * a->h), tolerance,
               difference.largest);
    if (!differences.empty()) {
      const std::filesystem::path marked = differences / file;
      std::filesystem::create_directories(marked.parent_path());
      IMG_SavePNG(a.get(), marked.c_str());
    }
    ++differing;
  }
  fmt::print(
      "{} pictures: {} the same within {} (the largest difference of a channel {}), {} differ, {} missing\n",
      files.size(), same, tolerance, largest, differing, missing);
  return differing > 0 ? 1 : 0;
}
