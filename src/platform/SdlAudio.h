#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/SdlHandles.h"

namespace platform {

// engine::AudioBackend on SDL2_mixer. Clips are named; a lookup function turns a name into a file,
// which is loaded the first time the clip plays and kept. Without a sound device the backend is
// silent: Play returns -1.
//
// A voice is a mixer channel plus that channel's generation (voice = channel + generation * 64),
// so a voice that has ended cannot stop or change a later sound on the same channel.
class SdlAudio final : public engine::AudioBackend {
public:
    using ClipLookup = std::function<std::string(const std::string& clip)>;
    static constexpr int kChannels = 32;
    static constexpr int kVoiceStride = 64;

    explicit SdlAudio(ClipLookup lookup);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open() const { return open; }

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    Mix_Chunk* Chunk(const std::string& clip);
    // The channel of a voice that is still the latest sound on it, or -1.
    int Channel(int voice) const;

    ClipLookup lookup;
    bool audioStarted = false;
    bool open = false;
    std::map<std::string, ChunkPtr> chunks;  // nullptr: known to be missing
    std::vector<int> generations;
};

}  // namespace platform
