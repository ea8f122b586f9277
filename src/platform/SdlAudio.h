#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/SdlHandles.h"

namespace platform {

// engine::AudioBackend on SDL2_mixer. Clips are named; lookup functions turn a name into a file.
// Sound effects are loaded whole the first time they play and kept; music tracks are streamed
// from their files, one at a time (a new track replaces the one playing). Without a sound device
// the backend is silent: Play returns -1.
//
// A voice is a mixer channel plus that channel's generation (voice = channel + generation * 64);
// music plays on its own slot after the effect channels (kMusicSlot). So a voice that has ended
// cannot stop or change a later sound on the same channel, nor an old track the next one.
//
// The device is opened at the clips' own rate and channel count (22050 Hz mono), so effects are
// kept as they are in their files rather than converted to four times their size.
class SdlAudio final : public engine::AudioBackend {
public:
    using ClipLookup = std::function<std::string(const std::string& clip)>;
    static constexpr int kChannels = 32;
    static constexpr int kMusicSlot = kChannels;
    static constexpr int kVoiceStride = 64;
    static constexpr int kRate = 22050;

    // A clip is looked up as music first, then as an effect; an empty path means "not here".
    explicit SdlAudio(ClipLookup effects, ClipLookup music = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open() const { return open; }

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    struct MusicDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;
    // What a name stands for, found once: a loaded effect, an opened music track, or nothing.
    struct Clip {
        ChunkPtr chunk;
        MusicPtr music;
    };

    const Clip& Find(const std::string& name);
    int PlayMusic(Mix_Music* music, float volume, bool loop);
    // Gives the slot its next generation and returns the voice for it.
    int NextVoice(int slot);
    // The slot (a channel or kMusicSlot) of a voice that is still the latest sound on it, or -1.
    int Slot(int voice) const;

    ClipLookup effectLookup;
    ClipLookup musicLookup;
    bool audioStarted = false;
    bool open = false;
    std::map<std::string, Clip> clips;
    std::vector<int> generations;
};

}  // namespace platform
