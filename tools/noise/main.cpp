// Bakes the planet's noise into a picture the size of its maps, seamless over the sphere because it is
// sampled in three dimensions at each point's direction. Channels: red the mask through which the land
// recovers in patches, green and blue two cloud fields that drift apart, alpha a fine grain.
#include <cmath>
#include <cstdio>
#include <glm/ext/scalar_constants.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/graphics/Bitmap.h"

namespace {

using glm::vec3;

/// Fractal noise in [0, 1]: octaves of simplex noise, each twice as fine and half as strong.
float Fractal(vec3 point, int octaves, float roughness = 0.5f) {
  float sum = 0;
  float weight = 1;
  float total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += glm::simplex(point) * weight;
    total += weight;
    weight *= roughness;
    point = point * 2.03f + vec3(17.1f, 3.7f, 9.2f);
  }
  return sum / total * 0.5f + 0.5f;
}

/// Spreads a value that clusters around one half over the whole range.
float Stretch(float value, float contrast) {
  return glm::clamp((value - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: noise-bake OUTPUT.png\n");
    return 2;
  }
  constexpr int kWidth = 1024;
  constexpr int kHeight = 512;
  const float pi = glm::pi<float>();
  engine::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float polar = (static_cast<float>(y) + 0.5f) / kHeight * pi;
    for (int x = 0; x < kWidth; ++x) {
      const float azimuth = ((static_cast<float>(x) + 0.5f) / kWidth - 0.5f) * 2 * pi;
      const vec3 direction(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                           std::sin(polar) * std::cos(azimuth));
      // Clouds stretch along the winds, east to west.
      const vec3 windy = direction * vec3(1.0f, 2.2f, 1.0f);
      uint8_t* pixel = picture.At(x, y);
      pixel[0] = Byte(Stretch(Fractal(direction * 2.2f + vec3(4.0f), 5), 1.7f));
      pixel[1] = Byte(Stretch(Fractal(windy * 2.6f, 6, 0.55f), 1.8f));
      pixel[2] = Byte(Stretch(Fractal(windy * 4.1f + vec3(-9.0f, 2.0f, 5.0f), 5, 0.5f), 1.8f));
      pixel[3] = Byte(Stretch(Fractal(direction * 14.0f + vec3(31.0f), 3), 1.4f));
    }
  }
  if (!picture.SavePng(argv[1])) {
    std::fprintf(stderr, "noise-bake: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
