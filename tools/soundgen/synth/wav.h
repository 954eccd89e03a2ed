#pragma once
// 16-bit PCM mono WAV files.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth/signal.h"

namespace ff::soundgen {

// The whole file: header and samples (full scale is ±1; beyond is held at the limit).
std::vector<std::uint8_t> encodeWav(const Signal& s, int sampleRate = kSampleRate);
// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& file, const Signal& s);
// Writes a whole file; throws std::runtime_error when it cannot.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace ff::soundgen
