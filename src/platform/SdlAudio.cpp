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
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(ClipLookup effects, ClipLookup music)
    : effectLookup(std::move(effects)), musicLookup(std::move(music)), generations(kChannels + 1, 0) {
    SilenceAlsaDiagnostics();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game goes on silently");
        return;
    }
    audioStarted = true;
    // 512 frames at 22050 Hz wait as long as 1024 at 44100 Hz. The mixer takes the device's own
    // rate or channel count when it cannot give these, and converts the clips to it.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 512) != 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() + "); the game goes on silently");
        return;
    }
    open = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        clips.clear();
        Mix_CloseAudio();
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudio::Clip& SdlAudio::Find(const std::string& name) {
    auto [it, inserted] = clips.try_emplace(name);
    Clip& clip = it->second;
    if (!inserted) return clip;
    std::string file = musicLookup ? musicLookup(name) : std::string();
    const bool music = !file.empty();
    if (!music && effectLookup) file = effectLookup(name);
    if (file.empty()) {
        engine::Log::WarningOnce("Audio: no clip named " + name);
        return clip;
    }
    if (music) {
        // Streamed: the file stays open and is decoded a little at a time as it plays.
        clip.music.reset(Mix_LoadMUS(file.c_str()));
    } else if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        // The file is closed here: the mixer does not free it when it cannot tell the format.
        clip.chunk.reset(Mix_LoadWAV_RW(source, 0));
        SDL_RWclose(source);
    }
    if (!clip.chunk && !clip.music)
        engine::Log::WarningOnce("Audio: cannot load " + name + " from " + file + " (" + Mix_GetError() + ")");
    return clip;
}

int SdlAudio::NextVoice(int slot) {
    int& generation = generations[slot];
    generation = generation >= std::numeric_limits<int>::max() / kVoiceStride - 1 ? 0 : generation + 1;
    return slot + generation * kVoiceStride;
}

int SdlAudio::Play(const std::string& name, float volume, bool loop) {
    if (!open) return -1;
    const Clip& clip = Find(name);
    if (clip.music) return PlayMusic(clip.music.get(), volume, loop);
    if (!clip.chunk) return -1;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        engine::Log::Once("Audio: all channels are busy; some sounds are dropped");
        return -1;
    }
    // The volume is set before the sound starts so its first samples are not too loud.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, clip.chunk.get(), loop ? -1 : 0) < 0) return -1;
    return NextVoice(channel);
}

int SdlAudio::PlayMusic(Mix_Music* music, float volume, bool loop) {
    // The track playing, if any, stops here, and its voice with it.
    Mix_HaltMusic();
    const int voice = NextVoice(kMusicSlot);
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        engine::Log::WarningOnce(std::string("Audio: cannot play music (") + Mix_GetError() + ")");
        return -1;
    }
    return voice;
}

int SdlAudio::Slot(int voice) const {
    if (!open || voice < 0) return -1;
    int slot = voice % kVoiceStride;
    if (slot > kMusicSlot || generations[slot] != voice / kVoiceStride) return -1;
    return slot;
}

void SdlAudio::Stop(int voice) {
    int slot = Slot(voice);
    if (slot == kMusicSlot)
        Mix_HaltMusic();
    else if (slot >= 0)
        Mix_HaltChannel(slot);
}

void SdlAudio::SetVolume(int voice, float volume) {
    int slot = Slot(voice);
    if (slot == kMusicSlot)
        Mix_VolumeMusic(MixVolume(volume));
    else if (slot >= 0)
        Mix_Volume(slot, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    int slot = Slot(voice);
    if (slot == kMusicSlot) return Mix_PlayingMusic() != 0;
    return slot >= 0 && Mix_Playing(slot) != 0;
}

}  // namespace platform
