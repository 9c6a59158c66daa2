// A picture in memory.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/files/Files.h"

namespace engine {

/// Rows from the top down, four bytes a pixel: red, green, blue, alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

  /// A PNG, JPEG or SVG resource at its own size. Throws ResourceError.
  static Bitmap Load(std::string_view resource);
  /// An SVG resource, drawn as large as fits the given size. Throws ResourceError.
  static Bitmap LoadSvg(std::string_view resource, int width, int height);
  bool SavePng(const Path& file) const;

  uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
  const uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }

  /// Multiplies each colour by its alpha, which blending and Resized expect of a translucent picture.
  void Premultiply();
  /// Averages over the area of each new pixel when shrinking, and interpolates when growing.
  Bitmap Resized(int newWidth, int newHeight) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace engine
