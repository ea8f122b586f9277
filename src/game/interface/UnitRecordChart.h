#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/common/TowerPair.h"

namespace engine {
class Node;
struct Frame;
}  // namespace engine

namespace game {

class GameManager;

// The chart beside the end boards: the units that did the most, each with its portrait, suit, name,
// damage dealt and kills, and a bar as long as its share of the best unit's damage, so a player sees
// which hands paid off. Filled when an end board comes up.
class UnitRecordChart : public engine::Behaviour {
public:
    struct Row {
        engine::Node* root = nullptr;
        engine::Node* face = nullptr;
        engine::Node* suit = nullptr;
        engine::Node* name = nullptr;
        engine::Node* numbers = nullptr;
        engine::Node* bar = nullptr;
    };
    struct Links {
        const GameManager* hub = nullptr;
        engine::Node* chart = nullptr;
        // The end boards' windows; the chart shows while either is shown.
        engine::Node* windowGameOver = nullptr;
        engine::Node* windowGameClear = nullptr;
        std::vector<Row> rows;
        float barWidth = 300.0f;
    };
    // One row of the chart: the unit and its record.
    struct Entry {
        UnitRecord record;
        int unitIndex = -1;
        int pattern = -1;
        bool operator==(const Entry&) const = default;
    };

    explicit UnitRecordChart(Links links);

    void LateUpdate() override;

    // The units' records joined to their units, most damage first (more kills first on a tie, then
    // the tile), at most `most` of them.
    static std::vector<Entry> Rank(const std::vector<UnitRecord>& records, const std::vector<towerPair>& units,
                                   size_t most);
    // 1234 as "1234", 12345 as "12.3k", 1234567 as "1.23M".
    static std::string Short(long long value);
    const std::vector<Entry>& Shown() const { return shown; }

private:
    void Fill();

    Links links;
    std::vector<Entry> shown;
    bool open = false;
};

}  // namespace game
