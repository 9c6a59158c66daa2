/*
 * Builds the whole WAV in memory, a 44-byte header and then the samples, so the sizes are known
 * before anything reaches the disk.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

void Put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);  // Little-endian.
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  constexpr int kBytesPerSample = 2;
  const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // The RIFF size leaves out the 8 bytes up to its own end: 44 - 8 = 36, so 100 samples give 236.
  Put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // PCM
  Put(bytes, 1, 2);  // one channel
  Put(bytes, rate, 4);
  Put(bytes, rate * kBytesPerSample, 4);
  Put(bytes, kBytesPerSample, 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  for (const float x : samples) {
    // Scaling by 32767 keeps 1.0 within int16_t; -1.0 becomes -32767.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
    Put(bytes, static_cast<uint16_t>(value), 2);
  }

  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write also ends up here, since the stream keeps its error state.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace sound
