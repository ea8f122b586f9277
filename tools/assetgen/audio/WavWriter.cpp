/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, in a buffer that
 * ByteWriter fills front to back without growing, and saves it in one write.
 */
#include "audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
public:
    explicit ByteWriter(size_t size) : bytes(size, 0) {}
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<uint8_t>(tag[i]);
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<uint8_t>(v >> (8 * i));
    }
    void U16(uint16_t v) {
        bytes[at++] = static_cast<uint8_t>(v);
        bytes[at++] = static_cast<uint8_t>(v >> 8);
    }
    std::vector<uint8_t> bytes;

private:
    size_t at = 0;
};

}  // namespace

std::vector<uint8_t> WavWriter::Encode(const Sound& sound) {
    const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    ByteWriter w(44 + dataBytes);
    w.Tag("RIFF");
    // Counts the bytes after this field: the 44-byte header less the 8 taken by the tag and the
    // size itself.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(Sound::kRate);
    w.U32(Sound::kRate * 2);
    w.U16(2);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (float s : sound.samples) {
        double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Full scale is 32767 both ways, so -1 becomes -32767 and 0.5 rounds to 16384.
        w.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
    }
    return std::move(w.bytes);
}

void WavWriter::Write(const Sound& sound, const std::string& path) {
    std::vector<uint8_t> bytes = Encode(sound);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one test catches that as well as
    // a failed write.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
