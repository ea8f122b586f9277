#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/Sound.h"

namespace assetgen {

// 16-bit PCM mono WAV files.
class WavWriter {
public:
    // The complete file contents; samples are clamped to -1..1.
    static std::vector<uint8_t> Encode(const Sound& sound);
    static void Write(const Sound& sound, const std::string& path);
};

}  // namespace assetgen
