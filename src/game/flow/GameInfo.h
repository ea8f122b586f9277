#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "game/flow/GameModes.h"

namespace engine {
class Preferences;
}

namespace game {

// The record that crosses scene loads: chosen mode, load flag, unlocked modes, shards, volumes and
// the tutorial flag. Only one copy exists for the whole run; a copy brought by a later scene
// removes itself. Other objects find it by the name "GameInfo".
class GameInfo : public engine::Behaviour {
public:
    explicit GameInfo(engine::Preferences* prefs = nullptr) : prefs(prefs) {}
    ~GameInfo() override;

    static GameInfo* Instance() { return instance; }

    void Awake() override;
    void Start() override;

    void SetGameMode(int mode) { GameMode = mode; }
    int GetGameMode() const { return GameMode; }
    void SetCheckGameMode(int index, bool state);
    const std::array<bool, kMaxGameMode>& GetCheckGameMode() const { return checkGameMode; }
    // Sets every flag that a stored progress value unlocks; flags are never cleared.
    void ApplyUnlockValue(int value);

    int GetShard() const { return shard; }
    void GainShard(int s) { shard += s; }
    void SetShard(int s) { shard = s; }

    // Each volume changes only for values of 0 or more.
    void SetSoundMusicValue(float sound, float music);
    void SetSoundValue(float sound);
    void SetMusicValue(float music);
    float GetSoundValue() const { return SoundValue; }
    float GetMusicValue() const { return MusicValue; }

    // The tutorial flag lives in the preference "tutorial" ("True"/"False").
    bool GetTutorialCheck() const;
    void SetTutorialCheck(bool state);

    // Continue the saved game (true) or start a new one. `loadChosen` tells whether the player
    // has said so in this run (the title's load and new-game controls, a restart, --continue, the
    // main game's own choice); until then a saved game is offered before anything replaces it.
    void ChooseLoad(bool load) {
        loadState = load;
        loadChosen = true;
    }
    bool loadState = false;
    bool loadChosen = false;

private:
    static inline GameInfo* instance = nullptr;
    engine::Preferences* prefs;
    int GameMode = 0;
    std::array<bool, kMaxGameMode> checkGameMode{true};
    bool tutorialCheck = false;
    int shard = 0;
    float SoundValue = 0.5f;
    float MusicValue = 0.25f;
};

}  // namespace game
