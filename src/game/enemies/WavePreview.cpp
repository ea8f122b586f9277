/*
 * Works out from a wave's count which templates the portal releases and how many of each, and
 * gathers them into entries for display. The total stays the wave's full count, so it can exceed
 * the sum of the entries.
 */
#include "game/enemies/WavePreview.h"

namespace game {

namespace {
constexpr int kLastRegularWave = 40;
}

WavePreview WavePreview::Of(const Wave& wave, int waveIndex) {
    WavePreview out;
    out.wave = waveIndex + 1;
    out.total = wave.maxEnemyCount;
    auto add = [&](size_t templateIndex, int count) {
        if (count <= 0 || wave.enemyTemplates.empty()) return;
        // A template the wave lacks falls back to template 0, and equal names share an entry: a
        // count of 40 with a single template gives one entry of 40, not two of 20.
        const EnemyTemplate& t = wave.enemyTemplates[templateIndex < wave.enemyTemplates.size() ? templateIndex : 0];
        for (Entry& e : out.entries)
            if (e.templateName == t.name) {
                e.count += count;
                return;
            }
        const bool boss = t.type == EnemyType::Boss;
        out.entries.push_back({t.kindName, t.name, t.sprites.walk, count, boss});
        out.boss = out.boss || boss;
    };
    const int n = wave.maxEnemyCount;
    const bool closing = waveIndex > kLastRegularWave;
    if (n == 30 || n == 40 || n == 50) {
        const int first = n == 50 ? 25 : 20;
        add(0, first);
        add(1, n - first);
    } else if (!closing && (n == 2 || n == 14 || n == 22)) {
        add(0, 2);
    } else if (!closing && n == 3) {
        add(0, 1);
        add(1, 1);
    } else if (!closing && (n == 7 || n == 11)) {
        add(0, 1);
    } else {
        add(0, n);
    }
    return out;
}

}  // namespace game
