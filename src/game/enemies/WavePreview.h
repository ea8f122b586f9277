#pragma once

#include <string>
#include <vector>

#include "game/enemies/Wave.h"

namespace game {

// What the portal will release in a wave, for the preview shown between waves: each enemy look
// with how many of it come out, in release order, and whether a boss is among them.
struct WavePreview {
    struct Entry {
        std::string kindName;  // the content kind ("Goblin"), which names it in the string tables
        std::string templateName;
        std::string picture;  // the walking frames' resource path
        int count = 0;
        bool boss = false;
    };
    int wave = 0;   // the wave's number as the counter shows it (index + 1)
    int total = 0;  // the enemies the wave counts, including those that split off or are summoned
    bool boss = false;
    std::vector<Entry> entries;

    // The releases of wave `waveIndex` follow its count's pattern, as the portal does: 30, 40 and
    // 50 release two looks (20 + 10, 20 + 20, 25 + 25); 2, 14 and 22 two of the first; 3 one of each
    // of the first two; 7 and 11 one of the first; any other count that many of the first. The
    // closing waves (above index 40) always release their whole count of the first.
    static WavePreview Of(const Wave& wave, int waveIndex);
};

}  // namespace game
