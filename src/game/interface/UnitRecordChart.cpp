/*
 * Watches the two end windows after each update and acts only when their combined visibility
 * changes. On opening, the hub's records are joined to their units by tile, ranked, cut to the
 * number of rows and written into the row nodes. The result is a snapshot: it is not refreshed
 * while the chart stays open.
 */
#include "game/interface/UnitRecordChart.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// Bar colours by suit pattern (Spade, Diamond, Heart, Clover); the suit's shape stands beside it.
constexpr engine::Color kPatternColours[] = {
    {0.9f, 0.95f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, {0.95f, 0.3f, 0.35f, 1.0f}, {0.6f, 0.45f, 1.0f, 1.0f}};
// Card suits of the interface pictures by pattern: 0 club, 1 heart, 2 diamond, 3 spade.
constexpr const char* kPatternSuits[] = {"ui/suitc/3", "ui/suitc/2", "ui/suitc/1", "ui/suitc/0"};

bool OnScreen(const engine::Node* n) {
    return n && n->ActiveInHierarchy();
}

}  // namespace

UnitRecordChart::UnitRecordChart(Links newLinks) : links(std::move(newLinks)) {
    // Matches the initial open == false; LateUpdate touches the chart only on a change, so it
    // would not hide one that starts visible.
    if (links.chart) links.chart->SetActive(false);
}

std::vector<UnitRecordChart::Entry> UnitRecordChart::Rank(const std::vector<UnitRecord>& records,
                                                          const std::vector<towerPair>& units, size_t most) {
    std::vector<Entry> entries;
    for (const UnitRecord& r : records) {
        Entry e;
        e.record = r;
        // The first unit on the record's tile wins. A record whose tile holds no unit stays in the
        // list with index and pattern -1.
        for (const towerPair& u : units)
            if (u.pos == r.tile) {
                e.unitIndex = u.index;
                e.pattern = u.pattern;
                break;
            }
        entries.push_back(e);
    }
    // The tile is the last tie-break, so units with equal damage and kills keep a fixed order,
    // which std::sort alone does not promise.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.record.damageDealt != b.record.damageDealt) return a.record.damageDealt > b.record.damageDealt;
        if (a.record.kills != b.record.kills) return a.record.kills > b.record.kills;
        return a.record.tile < b.record.tile;
    });
    if (entries.size() > most) entries.resize(most);
    return entries;
}

std::string UnitRecordChart::Short(long long value) {
    char text[32];
    if (value < 10000) return std::to_string(value);
    if (value < 1000000) {
        std::snprintf(text, sizeof text, "%.1fk", static_cast<double>(value) / 1000.0);
    } else {
        std::snprintf(text, sizeof text, "%.2fM", static_cast<double>(value) / 1000000.0);
    }
    return text;
}

void UnitRecordChart::LateUpdate() {
    const bool ended = OnScreen(links.windowGameOver) || OnScreen(links.windowGameClear);
    // If one window replaces the other within a frame, nothing changes here and the rows keep
    // their contents.
    if (ended == open) return;
    open = ended;
    if (links.chart) links.chart->SetActive(open);
    if (open) Fill();
}

void UnitRecordChart::Fill() {
    if (!links.hub) return;
    shown = Rank(links.hub->GetUnitRecords(), links.hub->GetTowerInfo(), links.rows.size());
    // The list is sorted, so the front entry holds the highest damage. The floor of 1 keeps the
    // division below valid when nobody dealt damage.
    const long long best = shown.empty() ? 0 : std::max<long long>(shown.front().record.damageDealt, 1);
    const engine::Resources& res = GetEngine().resources;
    const engine::StringTables* strings = GetEngine().services.strings;
    auto text = [strings](const std::string& table, const std::string& key) {
        return strings ? strings->Get(table, key) : key;
    };
    for (size_t i = 0; i < links.rows.size(); ++i) {
        const Row& row = links.rows[i];
        if (row.root) row.root->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        const Entry& e = shown[i];
        // An entry without a unit has pattern -1 and takes colour and suit 0, which keeps both
        // table lookups in bounds.
        const int pattern = std::clamp(e.pattern, 0, 3);
        if (row.face) row.face->frame = res.First("unit/face/" + std::to_string(std::max(e.unitIndex, 0)));
        if (row.suit) row.suit->frame = res.First(kPatternSuits[pattern]);
        if (row.name && row.name->label) row.name->label->text = text("Poker", "Unit" + std::to_string(e.unitIndex));
        if (row.numbers && row.numbers->label)
            row.numbers->label->text = text("etc", "UnitDealt") + " " + Short(e.record.damageDealt) + "  " +
                                       text("etc", "UnitKills") + " " + std::to_string(e.record.kills);
        if (row.bar) {
            const float share = static_cast<float>(e.record.damageDealt) / static_cast<float>(best);
            // With barWidth 300 and half the best damage, w is 150 and x is -150 + 75 = -75, so
            // the left edge stays at -150. Very small shares still get a bar 4 units wide.
            const float w = std::max(4.0f, links.barWidth * share);
            row.bar->size.x = w;
            // Bars grow from the left edge of their track.
            row.bar->position.x = -links.barWidth / 2.0f + w / 2.0f;
            row.bar->color = kPatternColours[pattern];
        }
    }
}

}  // namespace game
