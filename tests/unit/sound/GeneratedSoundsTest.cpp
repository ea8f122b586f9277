/*
 * Holds the generated sound assets against what the game needs. The index maps clip names to
 * files; one test looks up every name from SoundManager::ClipNames in it, the other decodes each
 * listed WAV and measures loudness, length and edges. ReadIndex serves both tests, and ReadWav
 * passes its samples to Measure. When atlas.json cannot be opened, both tests skip instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/interface/SoundManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = DECKBOUND_ASSET_DIR;

// The "sounds" and "music" sections of the generated atlas index: name -> file.
struct Index {
    std::map<std::string, std::string> sounds, music;
};

// False means only that the index cannot be opened. Malformed JSON or a missing section throws
// instead, so a broken index fails the test rather than skipping it.
bool ReadIndex(Index& index) {
    std::ifstream in(kAssets / "atlas.json");
    if (!in) return false;
    const nlohmann::json atlas = nlohmann::json::parse(in);
    for (const auto& [name, file] : atlas.at("sounds").items()) index.sounds[name] = file.get<std::string>();
    for (const auto& [name, file] : atlas.at("music").items()) index.music[name] = file.get<std::string>();
    return true;
}

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;
};

// Reads a PCM WAV file's format and samples (16-bit only).
bool ReadWav(const fs::path& path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](size_t at) {
        uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    // A chunk is a 4-byte tag, a 4-byte size and a body. Chunks with other tags are stepped over;
    // one that claims more bytes than the file holds ends the read with false.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return false;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            wav.channels = u16(at + 10);
            wav.rate = static_cast<int>(u32(at + 12));
            wav.bits = u16(at + 22);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && wav.bits == 16) {
            // The bit depth must be known by now, so a data chunk ahead of its fmt chunk yields no
            // samples. Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)) / 32768.0f);
        }
        // Chunk bodies are padded to an even length: 5 bytes are followed by one filler byte that
        // the size leaves out.
        at += 8 + size + (size & 1);
    }
    return !wav.samples.empty();
}

struct Levels {
    double peak = 0;
    double loudest = 0;  // RMS of the loudest 50 ms
    double seconds = 0;
};

Levels Measure(const Wav& wav) {
    Levels l;
    // At 22050 Hz this is 1102 samples. Windows start 551 apart and so overlap by half, which
    // keeps a burst on one window's edge from being missed.
    const size_t window = static_cast<size_t>(wav.rate / 20);
    for (float v : wav.samples) l.peak = std::max(l.peak, static_cast<double>(std::fabs(v)));
    for (size_t start = 0; start < wav.samples.size(); start += window / 2) {
        double sum = 0;
        const size_t end = std::min(wav.samples.size(), start + window);
        for (size_t i = start; i < end; ++i) sum += wav.samples[i] * wav.samples[i];
        // The sum is divided by the full window even where the clip ends early, so very short
        // clips read quieter: 551 samples at a steady 0.4 give about 0.28.
        l.loudest = std::max(l.loudest, std::sqrt(sum / window));
    }
    l.seconds = static_cast<double>(wav.samples.size()) / wav.rate;
    return l;
}

TEST(GeneratedSounds, EveryClipOfTheSoundTableIsGenerated) {
    Index index;
    if (!ReadIndex(index)) GTEST_SKIP() << "no generated assets in " << kAssets;
    for (const std::string& clip : SoundManager::ClipNames()) {
        const bool isMusic = clip.find("Music") != std::string::npos;
        const auto& section = isMusic ? index.music : index.sounds;
        auto it = section.find(clip);
        // This has to be an ASSERT, since the next check dereferences the iterator.
        ASSERT_NE(it, section.end()) << clip << " is missing from atlas.json's " << (isMusic ? "music" : "sounds");
        EXPECT_TRUE(fs::exists(kAssets / it->second)) << it->second;
    }
}

// Effects are short, about as loud as each other and fade in and out; music loops are long and
// join seamlessly; nothing clips.
TEST(GeneratedSounds, LevelsAreCleanAndComparable) {
    Index index;
    if (!ReadIndex(index)) GTEST_SKIP() << "no generated assets in " << kAssets;
    ASSERT_FALSE(index.sounds.empty());
    struct Kind {
        const std::map<std::string, std::string>* files;
        double minLoud, maxLoud, minSeconds, maxSeconds;
    };
    const Kind kinds[] = {{&index.sounds, 0.04, 0.45, 0.03, 6.0}, {&index.music, 0.15, 0.6, 15.0, 90.0}};
    for (const Kind& kind : kinds) {
        for (const auto& [name, file] : *kind.files) {
            Wav wav;
            ASSERT_TRUE(ReadWav(kAssets / file, wav)) << file;
            EXPECT_EQ(wav.channels, 1) << name;
            EXPECT_EQ(wav.rate, 22050) << name;
            const Levels l = Measure(wav);
            EXPECT_LT(l.peak, 0.95) << name << " comes close to clipping";
            EXPECT_GE(l.loudest, kind.minLoud) << name << " is too quiet";
            EXPECT_LE(l.loudest, kind.maxLoud) << name << " is too loud";
            EXPECT_GE(l.seconds, kind.minSeconds) << name;
            EXPECT_LE(l.seconds, kind.maxSeconds) << name;
            if (kind.files == &index.music) {
                // A loop joins its end to its start with no bigger jump than its own music makes.
                std::vector<float> steps;
                for (size_t i = 1; i < wav.samples.size(); ++i)
                    steps.push_back(std::fabs(wav.samples[i] - wav.samples[i - 1]));
                // The index of the 99th percentile: 1000 steps give 990. nth_element puts the
                // value a full sort would have there, so a few sharp attacks in the music do not
                // loosen the limit.
                auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
                std::nth_element(steps.begin(), p99, steps.end());
                EXPECT_LE(std::fabs(wav.samples.back() - wav.samples.front()), *p99) << name << " clicks at the loop";
            } else {
                EXPECT_LT(std::fabs(wav.samples.front()), 0.01) << name << " starts with a click";
                EXPECT_LT(std::fabs(wav.samples.back()), 0.01) << name << " ends with a click";
            }
        }
    }
}

}  // namespace
}  // namespace game
