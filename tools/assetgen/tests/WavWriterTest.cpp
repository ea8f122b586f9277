/*
 * Encodes six samples and checks the resulting bytes at fixed offsets: the 44-byte header first,
 * then the 16-bit data, both read as little-endian.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "audio/WavWriter.h"

namespace assetgen {
namespace {

// The top byte is widened to unsigned before shifting, since a value of 128 or more would not fit
// a signed int.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
int16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(WavWriter, WritesMono16BitHeaderAndClampedSamples) {
    Sound s;
    s.samples = {0.0f, 1.0f, -1.0f, 2.5f, -3.0f, 0.5f};
    std::vector<uint8_t> b = WavWriter::Encode(s);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(Read32(b, 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read16(b, 20), 1);  // PCM
    EXPECT_EQ(Read16(b, 22), 1);  // mono
    EXPECT_EQ(Read32(b, 24), 22050u);
    EXPECT_EQ(Read32(b, 28), 44100u);
    EXPECT_EQ(Read16(b, 34), 16);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read32(b, 40), 12u);
    // Full scale is 32767 both ways, so -32768 is not expected; 0.5 gives 16383.5, which rounds to
    // 16384.
    const int16_t expected[] = {0, 32767, -32767, 32767, -32767, 16384};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Read16(b, 44 + 2 * i), expected[i]) << "sample " << i;
}

}  // namespace
}  // namespace assetgen
