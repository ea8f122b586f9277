#include "platform/SdlAudio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace platform {
namespace {

// ALSA prints its own diagnostics to standard error when there is no sound card; the game reports
// the failure in one line of its own, so those are silenced (when ALSA is there at all).
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaDiagnostics() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaMessage);
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(ClipLookup clipLookup) : lookup(std::move(clipLookup)), generations(kChannels, 0) {
    SilenceAlsaDiagnostics();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Line(std::string("Audio: no sound device (") + SDL_GetError() + "); the game goes on silently");
        return;
    }
    audioStarted = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Line(std::string("Audio: no sound device (") + Mix_GetError() + "); the game goes on silently");
        return;
    }
    open = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (open) {
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    auto [it, inserted] = chunks.try_emplace(clip);
    if (!inserted) return it->second.get();
    std::string file = lookup ? lookup(clip) : std::string();
    if (file.empty()) {
        engine::Log::Once("Audio: no clip named " + clip);
        return nullptr;
    }
    // The file is closed here: the mixer does not free it when it cannot tell the format.
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        it->second.reset(Mix_LoadWAV_RW(source, 0));
        SDL_RWclose(source);
    }
    if (!it->second) engine::Log::Once("Audio: cannot load " + clip + " from " + file + " (" + Mix_GetError() + ")");
    return it->second.get();
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!open) return -1;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        engine::Log::Once("Audio: all channels are busy; some sounds are dropped");
        return -1;
    }
    // The volume is set before the sound starts so its first samples are not too loud.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    int& generation = generations[channel];
    generation = generation >= std::numeric_limits<int>::max() / kVoiceStride - 1 ? 0 : generation + 1;
    return channel + generation * kVoiceStride;
}

int SdlAudio::Channel(int voice) const {
    if (!open || voice < 0) return -1;
    int channel = voice % kVoiceStride;
    if (channel >= kChannels || generations[channel] != voice / kVoiceStride) return -1;
    return channel;
}

void SdlAudio::Stop(int voice) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = Channel(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
