#include "game/enemies/WaveSystem.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModes.h"
#include "game/flow/NumManager.h"

namespace game {

void WaveSystem::Start() {
    if (!GM)
        if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    StartRoutine("ReadGameMode", ReadGameMode());
}

engine::Routine WaveSystem::ReadGameMode() {
    co_await engine::WaitGame(0.05);
    // Each mode has its number of regular waves; the last trial level keeps the full table.
    if (GM && IsPlayableMode(GM->GetGameMode())) maxWave = kGameModes[static_cast<size_t>(GM->GetGameMode())].regularWaves;
    ShowWave(currentWaveIndex);
}

void WaveSystem::ShowWave(int shown) {
    if (NumManager* counter = NumManager::On(GetScene(), "CurrentWave")) counter->setCurrentWave(shown);
}

void WaveSystem::StartWave() {
    if (currentWaveIndex >= maxWave) return;
    if (currentWaveIndex < 40) ShowWave(currentWaveIndex + 1);
    ++startCount;
    engine::Log::Line("StartWave: " + std::to_string(currentWaveIndex));
}

void WaveSystem::StartWaveForIndex(int index) {
    SetCurrentWave(index);
    StartWave();
}

void WaveSystem::SetCurrentWave(int index) {
    currentWaveIndex = index < 0 ? 0 : index;
    ShowWave(currentWaveIndex);
}

}  // namespace game
