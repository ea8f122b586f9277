#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Math.h"
#include "game/enemies/Wave.h"
#include "game/flow/HubFacades.h"

namespace engine {
class Node;
}

namespace game {

class EnemyManager;
class GameManager;

// The wave schedule: the table of waves, how many of them a game mode plays, the wave banner and
// the start of each wave.
class WaveSystem : public engine::Behaviour, public WaveFacade {
public:
    static constexpr int kLastWave = 41;
    // A schedule made without a table counts as the standard one of 42 entries.
    static constexpr int kStandardTableLength = 42;

    explicit WaveSystem(GameManager* gm = nullptr, std::vector<Wave> table = {}) : GM(gm), waves(std::move(table)) {
        maxWave = TableLength() - 1;
    }
    void Start() override;

    // Starts the wave at CurrentWave when no enemy (alive or dead) is left and a regular wave
    // remains; the banner shows in every case.
    void StartWave() override;
    void StartWaveForIndex(int waveIndex) override;
    void SetLastWaveMaxEnemy(int count);

    int GetCurrentWave() const override { return currentWaveIndex; }
    // Negative indices store 0; the wave counter shows the new index.
    void SetCurrentWave(int index) override;
    int GetMaxWave() const override { return maxWave; }
    int StartCount() const { return startCount; }
    const std::vector<Wave>& Waves() const { return waves; }
    // The mode's number of regular waves and its changes to the table, once per game.
    void ApplyGameMode(int mode);
    bool BannerShowing() const { return IsRoutineRunning("WaveBanner"); }

    // The banner: the wave number's two digits, the boss label and the last-wave label.
    void SetBanner(engine::Node* banner, engine::Node* number, engine::Node* tens, engine::Node* units,
                   engine::Node* bossLabel, engine::Node* lastLabel);
    // What the banner of wave index i shows: 0 the number, 1 the boss label, 2 the last-wave label.
    static int BannerPart(int i);

private:
    int TableLength() const { return waves.empty() ? kStandardTableLength : static_cast<int>(waves.size()); }
    engine::Routine ReadGameMode();
    engine::Routine WaveBanner();
    void ShowWave(int shown);
    void SetBannerAlpha(float alpha);
    EnemyManager* Manager();

    GameManager* GM;
    std::vector<Wave> waves;
    EnemyManager* enemyManager = nullptr;
    int currentWaveIndex = 0;
    int maxWave = 41;
    int startCount = 0;
    bool modeApplied = false;
    std::array<const engine::Frame*, 10> spriteNum{};
    engine::Node* objectRound = nullptr;
    engine::Vec2 bannerHome;
    std::array<engine::Node*, 3> roundChild{};
    std::array<engine::Node*, 3> imageRound{};
};

}  // namespace game
