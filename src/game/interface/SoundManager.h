#pragma once

#include <string>

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace game {

// Plays the game's sounds by name. Unknown names do nothing.
class SoundManager : public engine::Behaviour {
public:
    explicit SoundManager(engine::AudioBackend* audio) : effects(audio) {}
    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);
    void SetVolume(float volume) { effects.SetVolume(volume); }

private:
    engine::AudioSource effects;
};

}  // namespace game
