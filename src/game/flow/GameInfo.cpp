/*
 * Holds the game mode, the unlocked modes, the volumes and the tutorial flag in one object that
 * survives scene changes. The first instance to wake registers itself and keeps its node; a later
 * one destroys its own node.
 */
#include "game/flow/GameInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace game {

GameInfo::~GameInfo() {
    // Only the registered instance clears the pointer, so the end of a duplicate leaves the
    // survivor in place.
    if (instance == this) instance = nullptr;
}

void GameInfo::Awake() {
    if (instance && instance != this) {
        GetScene().Destroy(&GetNode());
        enabled = false;
        return;
    }
    instance = this;
    GetScene().DontDestroyOnLoad(GetNode());
}

void GameInfo::Start() {
    engine::Log::Line("GameInfo Mode: " + std::to_string(GameMode));
}

void GameInfo::SetCheckGameMode(int index, bool state) {
    if (index >= 0 && index < kMaxGameMode) checkGameMode[index] = state;
}

void GameInfo::ApplyUnlockValue(int value) {
    auto flags = UnlockFlagsFromValue(value);
    // Unlocks are only added: an unset flag never locks a mode that is already open.
    for (int i = 0; i < kMaxGameMode; ++i)
        if (flags[i]) checkGameMode[i] = true;
}

void GameInfo::SetSoundMusicValue(float sound, float music) {
    SetSoundValue(sound);
    SetMusicValue(music);
}

void GameInfo::SetSoundValue(float sound) {
    // A negative value keeps the present volume, so SetSoundMusicValue(0.5, -1) changes the sound
    // alone.
    if (sound >= 0.0f) SoundValue = sound;
}

void GameInfo::SetMusicValue(float music) {
    if (music >= 0.0f) MusicValue = music;
}

bool GameInfo::GetTutorialCheck() const {
    if (!prefs) return tutorialCheck;
    std::string v = prefs->GetString("tutorial", "");
    // Lower case is needed for the match, because SetTutorialCheck stores "True".
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    return v == "true";
}

void GameInfo::SetTutorialCheck(bool state) {
    tutorialCheck = state;
    if (prefs) prefs->SetString("tutorial", state ? "True" : "False");
}

}  // namespace game
