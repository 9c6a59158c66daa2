// Writes samples as a mono 16-bit PCM WAV file.
#pragma once

#include <filesystem>
#include <vector>

namespace sound {

/// Samples are in [-1, 1]; beyond is clamped. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace sound
