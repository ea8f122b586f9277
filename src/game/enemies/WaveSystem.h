#pragma once

#include "engine/Behaviour.h"

namespace game {

class GameManager;

// The wave schedule. For now it keeps the current wave index and the last wave index and records
// each start request; no enemy is released yet.
class WaveSystem : public engine::Behaviour {
public:
    explicit WaveSystem(GameManager* gm = nullptr) : GM(gm) {}
    void Start() override;

    // Starts the next wave when no enemy is left and a regular wave remains.
    void StartWave();
    void StartWaveForIndex(int index);

    int GetCurrentWave() const { return currentWaveIndex; }
    // Negative indices store 0; the wave counter shows the new index.
    void SetCurrentWave(int index);
    int GetMaxWave() const { return maxWave; }
    int StartCount() const { return startCount; }

private:
    engine::Routine ReadGameMode();
    void ShowWave(int shown);

    GameManager* GM;
    int currentWaveIndex = 0;
    int maxWave = 41;
    int startCount = 0;
};

}  // namespace game
