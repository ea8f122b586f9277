/*
 * Keeps the wave table and the current index, fits both the number of waves and their enemy counts
 * to the game mode, and hands each started wave to the enemy manager. Start launches a routine
 * that applies the mode after a short wait and then shows the index on the counter. The mode
 * changes the table in place, so later starts and readers of Waves() see the changed counts.
 * Neither start method moves on to the following wave; the index changes through SetCurrentWave.
 */
#include "game/enemies/WaveSystem.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"

namespace game {
namespace {

constexpr double kBannerStep = 0.08;
constexpr float kBannerMove = 5.0f;
constexpr float kBannerStartOffset = 50.0f;
constexpr int kLastRegularWave = 40;

}  // namespace

void WaveSystem::Start() {
    if (!GM)
        if (engine::Node* hub = GetScene().Find("GameManager")) GM = hub->GetBehaviour<GameManager>();
    Manager();
    const engine::Resources& res = GetEngine().resources;
    for (int d = 0; d < 10; ++d)
        spriteNum[static_cast<size_t>(d)] =
            res.Has("num/" + std::to_string(d)) ? res.First("num/" + std::to_string(d)) : nullptr;
    StartRoutine("ReadGameMode", ReadGameMode());
}

EnemyManager* WaveSystem::Manager() {
    if (!enemyManager) enemyManager = GetNode().GetBehaviour<EnemyManager>();
    return enemyManager;
}

engine::Routine WaveSystem::ReadGameMode() {
    co_await engine::WaitGame(0.05);
    ApplyGameMode(GM ? GM->GetGameMode() : 0);
    ShowWave(currentWaveIndex);
}

void WaveSystem::ApplyGameMode(int mode) {
    // The counts are changed in place, so a second pass would apply the rules twice: a boss wave
    // of 1 with a factor of 2 would become 4.
    if (modeApplied) return;
    modeApplied = true;
    // The number is also the first index StartWave refuses, so mode 0 plays indices 0 to 19. A
    // mode outside 0 to 11 gets the table length less one, 41 for the standard table.
    if (mode == 0)
        maxWave = 20;
    else if (mode == 1)
        maxWave = 30;
    else if (mode >= 2 && mode <= 11)
        maxWave = 40;
    else
        maxWave = TableLength() - 1;
    auto count = [this](int i) -> int* {
        return i < static_cast<int>(waves.size()) ? &waves[static_cast<size_t>(i)].maxEnemyCount : nullptr;
    };
    static const ModeRules unchanged;
    const ModeRules& rules = Manager() ? Manager()->GetModeRules(mode) : unchanged;
    for (int i = 0; i < kLastRegularWave; ++i)
        if (int* c = count(i)) {
            // Index 9 is the wave shown as 10. With a factor of 2 and 3 extra enemies, a count of
            // 1 at index 9 becomes 2, and a count of 20 at index 10 becomes 23.
            if (i % 10 == 9)
                *c *= rules.bossWaveCount;
            else
                *c += rules.extraEnemies;
        }
}

void WaveSystem::ShowWave(int shown) {
    if (NumManager* counter = NumManager::On(GetScene(), "CurrentWave")) counter->setCurrentWave(shown);
}

void WaveSystem::SetCurrentWave(int index) {
    currentWaveIndex = index < 0 ? 0 : index;
    ShowWave(currentWaveIndex);
}

void WaveSystem::SetLastWaveMaxEnemy(int count) {
    if (kLastWave < static_cast<int>(waves.size())) waves[kLastWave].maxEnemyCount = count;
}

void WaveSystem::StartWave() {
    EnemyManager* manager = Manager();
    // Without a manager the field counts as empty: the start is still counted and logged, but
    // nothing is released.
    bool empty = !manager || manager->GetEnemyListCount() == 0;
    if (empty && currentWaveIndex < maxWave && currentWaveIndex < static_cast<int>(waves.size())) {
        if (currentWaveIndex < kLastRegularWave) ShowWave(currentWaveIndex + 1);
        ++startCount;
        engine::Log::Line("StartWave: " + std::to_string(currentWaveIndex));
        if (manager) manager->StartWave(waves[static_cast<size_t>(currentWaveIndex)]);
    }
    if (GetScene().Name() == "mainGame") {
        StopRoutine("WaveBanner");
        StartRoutine("WaveBanner", WaveBanner());
    }
}

void WaveSystem::StartWaveForIndex(int waveIndex) {
    EnemyManager* manager = Manager();
    bool empty = !manager || manager->GetEnemyListCount() == 0;
    // The limit is wider than in StartWave: maxWave itself may start, and index 41 may start in
    // every mode as long as the table has it.
    if (empty && (waveIndex == kLastWave || waveIndex <= maxWave) && waveIndex >= 0 &&
        waveIndex < static_cast<int>(waves.size())) {
        // This first puts the bare index on the counter, and the next line raises it by one up to
        // index 40. Index 41 keeps the bare value, so both closing waves read 41.
        SetCurrentWave(waveIndex);
        if (waveIndex <= kLastRegularWave) ShowWave(waveIndex + 1);
        ++startCount;
        engine::Log::Line("StartWave: " + std::to_string(waveIndex));
        if (manager) manager->StartWave(waves[static_cast<size_t>(waveIndex)]);
    }
    if (GetScene().Name() == "mainGame") {
        StopRoutine("WaveBanner");
        StartRoutine("WaveBanner", WaveBanner());
    }
}

// ---- the banner ----------------------------------------------------------------------------

void WaveSystem::SetBanner(engine::Node* banner, engine::Node* number, engine::Node* tens, engine::Node* units,
                           engine::Node* bossLabel, engine::Node* lastLabel) {
    objectRound = banner;
    roundChild = {number, bossLabel, lastLabel};
    imageRound = {number, tens, units};
    if (objectRound) {
        bannerHome = objectRound->position;
        objectRound->SetActive(false);
    }
}

// Index 12 gives the number, 39 and 40 the boss label, 41 the last-wave label. The boss test comes
// first, so an index such as 49 would also give the boss label.
int WaveSystem::BannerPart(int i) {
    if (i == kLastRegularWave || i % 10 == 9) return 1;
    if (i > kLastRegularWave) return 2;
    return 0;
}

void WaveSystem::SetBannerAlpha(float alpha) {
    auto set = [alpha](engine::Node* n) {
        if (!n) return;
        n->color.a = alpha;
        if (n->label) n->label->color.a = alpha;
    };
    // The number's parent is in both arrays and gets its alpha here, so only the two labels remain
    // from roundChild.
    for (engine::Node* n : imageRound) set(n);
    set(roundChild[1]);
    set(roundChild[2]);
}

engine::Routine WaveSystem::WaveBanner() {
    if (!objectRound) co_return;
    // Index and part are taken before the wait below, so the banner still announces the wave it
    // was started for if the index changes meanwhile.
    int i = currentWaveIndex;
    int part = BannerPart(i);
    // A mission notice (the lucky picks at the start) is read first; the banner follows it.
    if (GameManager* gm = GM; gm && gm->IsMissionNoticeShown()) {
        auto noticeGone = engine::WaitUntil([gm] { return !gm->IsMissionNoticeShown(); });
        co_await noticeGone;
    }
    objectRound->SetActive(true);
    for (int c = 0; c < 3; ++c)
        if (roundChild[static_cast<size_t>(c)]) roundChild[static_cast<size_t>(c)]->SetActive(c == part);
    if (part == 0) {
        // Index 19 is shown as 20: the tens digit is 20 / 10 = 2 and the units digit 20 % 10 = 0.
        if (imageRound[1]) imageRound[1]->frame = spriteNum[static_cast<size_t>(((i + 1) / 10) % 10)];
        if (imageRound[2]) imageRound[2]->frame = spriteNum[static_cast<size_t>((i + 1) % 10)];
    }
    engine::Vec2 home = bannerHome;
    // The slide always begins from the stored home, so a banner stopped halfway does not shift the
    // next one. It fades in from -50 to -10, stays opaque to +10 and fades out to +55, in 21 steps
    // of 0.08 seconds, about 1.7 in all.
    objectRound->position = home - engine::Vec2{kBannerStartOffset, 0.0f};
    // Canvas x grows to the right.
    for (int step = 1; step <= 8; ++step) {
        objectRound->position.x += kBannerMove;
        SetBannerAlpha(0.125f * static_cast<float>(step));
        co_await engine::WaitGame(kBannerStep);
    }
    for (int step = 0; step < 4; ++step) {
        objectRound->position.x += kBannerMove;
        SetBannerAlpha(1.0f);
        co_await engine::WaitGame(kBannerStep);
    }
    for (int k = 8; k >= 0; --k) {
        objectRound->position.x += kBannerMove;
        SetBannerAlpha(0.125f * static_cast<float>(k));
        co_await engine::WaitGame(kBannerStep);
    }
    objectRound->position = home;
    objectRound->SetActive(false);
}

}  // namespace game
