/*
 * Builds the spell table and the spells' tuning values, either from built-in defaults or from a
 * JSON file laid over them. Loading starts from the defaults, replaces the twelve spell entries,
 * appends the two point lists and then reads the single settings. Each value is checked as it is
 * read, and the first bad one ends the load through the reader's Fail.
 */
#include "game/upgrades/SpellContent.h"

#include "engine/ContentReader.h"

namespace game {

// An index below 0 or above 11 falls back to entry 0, so the caller gets a valid reference for
// whatever number it passes.
const SpellValue& SpellContent::Spell(int value) const {
    if (value < 0 || value >= static_cast<int>(kSpellValues)) return spells[0];
    return spells[static_cast<size_t>(value)];
}

SpellContent SpellContent::Defaults() {
    SpellContent c;
    // Costs and lockouts run parallel to kNames: index 2 is Meteor, with cost 200 and lockout 0.2.
    constexpr std::array<int, kSpellValues> costs{0, 100, 200, 0, 300, 200, 300, 150, 200, 200, 100, 0};
    constexpr std::array<float, kSpellValues> lockouts{0, 8, 0.2f, 0.5f, 1.1f, 8, 0.5f, 0, 0.5f, 0.5f, 8, 0};
    for (size_t i = 0; i < kSpellValues; ++i) c.spells[i] = {kNames[i], costs[i], lockouts[i]};
    return c;
}

SpellContent SpellContent::Load(const std::string& path, size_t waypointCount, const std::string& fileName) {
    using engine::ContentReader;
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    SpellContent c = Defaults();
    const auto& list = r.NeedArray(doc, "spells", "", kSpellValues);
    if (list.size() != kSpellValues)
        r.Fail("spells", "must list the " + std::to_string(kSpellValues) + " spell values");
    for (size_t i = 0; i < kSpellValues; ++i) {
        const std::string where = ContentReader::Index("spells", i);
        SpellValue& s = c.spells[i];
        s.name = r.String(list[i], "name", where);
        // Spells are looked up by position, so a reordered list would give one spell the cost and
        // lockout of another.
        if (s.name != kNames[i])
            r.Fail(ContentReader::Join(where, "name"), std::string("must be \"") + kNames[i] + "\"");
        s.cost = r.Int(list[i], "cost", where, 0);
        if (s.cost < 0) r.Fail(ContentReader::Join(where, "cost"), "must not be negative");
        s.lockout = static_cast<float>(r.Number(list[i], "lockout", where, 0.0));
        if (s.lockout < 0) r.Fail(ContentReader::Join(where, "lockout"), "must not be negative");
    }
    const auto& meteor = r.NeedArray(doc, "meteorPoints", "", kMeteorPoints);
    if (meteor.size() != kMeteorPoints) r.Fail("meteorPoints", "must hold 33 start points and their 33 landing points");
    for (size_t i = 0; i < meteor.size(); ++i)
        c.meteorPoints.push_back(r.Point(meteor[i], ContentReader::Index("meteorPoints", i)));
    // Entry i is paired with entry i + 33: start 0 is compared with landing 33, start 32 with
    // landing 65. The exact size check above keeps both indexes in range.
    for (size_t i = 0; i < kMeteorStarts; ++i)
        if (c.meteorPoints[i].y <= c.meteorPoints[i + kMeteorStarts].y)
            r.Fail(ContentReader::Index("meteorPoints", i),
                   "must lie above its landing point " + std::to_string(i + kMeteorStarts));
    const auto& poison = r.NeedArray(doc, "poisonAreaPoints", "", 1);
    // A waypointCount of 0 turns the one-to-one check off.
    if (waypointCount > 0 && poison.size() != waypointCount)
        r.Fail("poisonAreaPoints", "must hold one position per waypoint (" + std::to_string(waypointCount) + ")");
    for (size_t i = 0; i < poison.size(); ++i)
        c.poisonAreaPoints.push_back(r.Point(poison[i], ContentReader::Index("poisonAreaPoints", i)));
    auto positive = [&](const char* key, float& out) {
        out = static_cast<float>(r.Number(doc, key, "", out));
        if (out <= 0) r.Fail(key, "must be positive");
    };
    c.meteorCount = r.Int(doc, "meteorCount", "", c.meteorCount);
    if (c.meteorCount < 1) r.Fail("meteorCount", "must be at least 1");
    positive("meteorInterval", c.meteorInterval);
    positive("meteorFallStep", c.meteorFallStep);
    positive("meteorFallDistance", c.meteorFallDistance);
    positive("meteorDamage", c.meteorDamage);
    positive("meteorRemoveDelay", c.meteorRemoveDelay);
    positive("runeSwordDamage", c.runeSwordDamage);
    positive("executionWait", c.executionWait);
    c.slowSpeed = static_cast<float>(r.Number(doc, "slowSpeed", "", c.slowSpeed));
    // Both ends are excluded: 0.1 and 1 are refused, 0.3 passes.
    if (c.slowSpeed <= 0.1f || c.slowSpeed >= 1.0f)
        r.Fail("slowSpeed", "must lie between 0.1 and 1 (0.1 or less is a bind)");
    return c;
}

}  // namespace game
