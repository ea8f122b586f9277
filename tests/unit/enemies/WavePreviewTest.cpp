/*
 * Checks the preview of a wave, which WavePreview::Of works out from the wave's data and its index
 * alone, without a running world. The entries list only what the portal releases, so they can add
 * up to less than the total: a count of 14 gives two of the first template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/WavePreview.h"

namespace {

using game::WavePreview;

// Three named templates are always present, so a test can see which of them a count's pattern
// leaves out.
game::Wave Make(int count, bool bossFirst = false) {
    game::Wave w;
    w.maxEnemyCount = count;
    for (const char* name : {"first", "second", "third"}) {
        game::EnemyTemplate t;
        t.name = name;
        t.kindName = std::string("Kind_") + name;
        w.enemyTemplates.push_back(t);
    }
    if (bossFirst) w.enemyTemplates[0].type = game::EnemyType::Boss;
    return w;
}

// The preview names what the portal releases by the count's pattern, as the spawner does.
TEST(WavePreview, ReleasesFollowTheCountsPattern) {
    struct Case {
        int count;
        int index;
        std::vector<std::pair<std::string, int>> released;
    };
    // The index matters as well as the count: 3 at index 19 gives one first and one second, but 3
    // at index 41 gives three of the first.
    const Case cases[] = {
        {10, 0, {{"first", 10}}},
        {30, 5, {{"first", 20}, {"second", 10}}},
        {40, 5, {{"first", 20}, {"second", 20}}},
        {50, 5, {{"first", 25}, {"second", 25}}},
        {2, 9, {{"first", 2}}},
        {14, 3, {{"first", 2}}},
        {22, 3, {{"first", 2}}},
        {3, 19, {{"first", 1}, {"second", 1}}},
        {7, 4, {{"first", 1}}},
        {11, 4, {{"first", 1}}},
        // The closing wave releases its whole count whatever the number.
        {7, 41, {{"first", 7}}},
        {3, 41, {{"first", 3}}},
    };
    for (const Case& c : cases) {
        const WavePreview p = WavePreview::Of(Make(c.count), c.index);
        EXPECT_EQ(p.wave, c.index + 1);
        EXPECT_EQ(p.total, c.count);
        // Stops the test on a size mismatch, since the loop below indexes p.entries by the
        // expected size.
        ASSERT_EQ(p.entries.size(), c.released.size()) << c.count << " at " << c.index;
        for (size_t i = 0; i < c.released.size(); ++i) {
            EXPECT_EQ(p.entries[i].templateName, c.released[i].first) << c.count;
            EXPECT_EQ(p.entries[i].count, c.released[i].second) << c.count;
            EXPECT_EQ(p.entries[i].kindName, "Kind_" + c.released[i].first);
        }
    }
}

TEST(WavePreview, ABossAmongTheReleasesWarnsAndAnEmptyWavePreviewsNothing) {
    WavePreview boss = WavePreview::Of(Make(2, true), 9);
    EXPECT_TRUE(boss.boss);
    EXPECT_TRUE(boss.entries.at(0).boss);
    EXPECT_FALSE(WavePreview::Of(Make(10), 0).boss);
    game::Wave empty;
    empty.maxEnemyCount = 5;
    EXPECT_TRUE(WavePreview::Of(empty, 0).entries.empty());
}

}  // namespace
