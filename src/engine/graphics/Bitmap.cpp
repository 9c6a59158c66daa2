/*
 * Decodes shipped images to tightly packed RGBA, saves them as PNG, and resizes them. Both loaders
 * go through Decoded, which owns the stream and the conversion and differs only in the decoder it
 * is given. Resizing is one pass over rows that also transposes, run twice.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/files/Resources.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

template <class Decode>
Bitmap Decoded(std::string_view resource, Decode decode) {
  const std::string bytes = ReadResource(resource);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(stream ? decode(stream) : nullptr, &SDL_FreeSurface);
  // The decoders leave the stream open, so it is closed here once, whether or not they succeeded.
  if (stream) SDL_RWclose(stream);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     &SDL_FreeSurface);
  if (!rgba) throw ResourceError(fmt::format("{}: {}", resource, SDL_GetError()));

  Bitmap bitmap(rgba->w, rgba->h);
  // SDL may pad its rows, so pitch can exceed 4 * w; a Bitmap has no padding and is filled row by
  // row.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(bitmap.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, 4 * rgba->w);
  }
  return bitmap;
}

/// Resamples the rows to a new length and returns them as columns, so that two calls resize both ways.
Bitmap ResampledAndTransposed(const Bitmap& source, int length) {
  Bitmap result(source.height, length);
  const float step = static_cast<float>(source.width) / static_cast<float>(length);
  const float reach = std::max(step, 1.0f);
  for (int i = 0; i < length; ++i) {
    // Shrinking 4 pixels to 2 gives step 2 and reach 2: pixel 0 averages 0 and 1. Growing 2 to 4
    // gives step 0.5 and reach 1: pixel 1 starts at 0.25 and takes 0.75 of pixel 0 and 0.25 of
    // pixel 1.
    const float from = (i + 0.5f) * step - reach / 2;
    for (int row = 0; row < source.height; ++row) {
      glm::vec4 sum(0);
      // The start can be negative when growing; floor turns -0.25 into -1, where a bare cast would
      // give 0 and lose that share.
      for (int x = static_cast<int>(std::floor(from)); x < from + reach; ++x) {
        const float overlap = std::min(x + 1.0f, from + reach) - std::max<float>(x, from);
        // Beyond either end the edge pixel is repeated, so the weights still add up to reach.
        const uint8_t* pixel = source.At(std::clamp(x, 0, source.width - 1), row);
        sum += glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * overlap;
      }
      for (int c = 0; c < 4; ++c)
        result.At(row, i)[c] = static_cast<uint8_t>(std::min(sum[c] / reach + 0.5f, 255.0f));
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::Load(std::string_view resource) {
  return Decoded(resource, [](SDL_RWops* stream) { return IMG_Load_RW(stream, 0); });
}

Bitmap Bitmap::LoadSvg(std::string_view resource, int width, int height) {
  return Decoded(resource, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

bool Bitmap::SavePng(const Path& file) const {
  // The surface borrows the pixels without copying them, and saving only reads them, hence the
  // const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                           32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves
    // a colour unchanged.
    for (size_t c = 0; c < 3; ++c)
      pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * pixels[i + 3] + 127) / 255);
  }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  return ResampledAndTransposed(ResampledAndTransposed(*this, newWidth), newHeight);
}

}  // namespace engine
