#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ui.h"
#include "game/flow/GameInfo.h"
#include "game/interface/SoundManager.h"

namespace soundtest {

// An audio backend that keeps every voice it started, with its clip, volume and whether it was
// stopped, so tests can tell a cut from a layer.
class RecordingAudio final : public engine::AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool stopped = false;
    };
    int Play(const std::string& clip, float volume, bool loop) override {
        voices.push_back({clip, volume, loop, false});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override { voices.at(voice).stopped = true; }
    void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }
    bool IsPlaying(int voice) const override { return !voices.at(voice).stopped; }

    // The latest voice of a clip, or nullptr.
    const Voice* Last(const std::string& clip) const {
        for (auto it = voices.rbegin(); it != voices.rend(); ++it)
            if (it->clip == clip) return &*it;
        return nullptr;
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Voice& v : voices) clips.push_back(v.clip);
        return clips;
    }
    std::vector<Voice> voices;
};

struct Stored {
    float sound = 0.5f;
    float music = 0.25f;
};

// One scene by name with GameInfo (holding the stored volumes), the settings board's two
// sliders and the sound player on the given backend.
struct SoundWorld {
    engine::Resources resources;
    std::unique_ptr<engine::Engine> engine;
    game::SoundManager* sound = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::Slider* musicSlider = nullptr;
    std::vector<float> unitVolumes;

    SoundWorld(const std::string& scene, engine::AudioBackend& audio, Stored stored = {}, uint64_t seed = 1) {
        engine::Log::SetQuiet(true);
        engine::Services services;
        services.audio = &audio;
        engine = std::make_unique<engine::Engine>(services, resources, seed);
        engine->RegisterScene(scene, [&, stored](engine::Scene& s) {
            s.CreateNode("GameInfo").AddBehaviour<game::GameInfo>();
            game::GameInfo::Instance()->SetSoundMusicValue(stored.sound, stored.music);
            for (const char* name : {"SoundSlider", "MusicSlider"})
                s.CreateNode(name).slider = std::make_unique<engine::Slider>();
            soundSlider = s.Find("SoundSlider")->slider.get();
            musicSlider = s.Find("MusicSlider")->slider.get();
            sound = &s.CreateNode("SoundManager").AddBehaviour<game::SoundManager>(&audio, game::GameInfo::Instance());
            sound->SetUnitVolumeHandler([this](float v) { unitVolumes.push_back(v); });
        });
        engine->LoadScene(scene);
    }
    ~SoundWorld() { engine::Log::SetQuiet(false); }

    // Enough frames for the start sequence's short wait.
    void Settle() {
        for (int i = 0; i < 3; ++i) engine->RunFrame();
    }
    game::GameInfo& Info() const { return *game::GameInfo::Instance(); }
    const engine::AudioSource& Player(game::SoundManager::Player p) const { return sound->Source(p); }
};

}  // namespace soundtest
