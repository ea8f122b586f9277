/*
 * Reads the enemy and wave rules from two JSON files and checks them while loading, so that a bad
 * entry is reported with its place in the file. Load runs the steps in order of dependence:
 * templates are matched to kinds by name, and waves to templates by name and to the modes by the
 * counts these produce. Each loader parses its file itself and takes only its own section. The
 * loaders rely on ContentReader's Fail not returning, since the lines after a failed check use the
 * value as valid.
 */
#include "game/enemies/EnemyContent.h"

#include <algorithm>
#include <set>

#include "engine/ContentReader.h"
#include "game/flow/GameModes.h"

namespace game {
namespace {

using engine::ContentReader;

// Walk and die have no default, while the other sequences fall back to an empty name.
// EnemyAnimator shows the walk frames when its skill or revive sequence is empty.
EnemySprites ReadSprites(const ContentReader& r, const nlohmann::json& entry, const std::string& where) {
    const auto& s = r.Need(entry, "sprites", where);
    std::string at = ContentReader::Join(where, "sprites");
    EnemySprites sprites;
    sprites.walk = r.String(s, "walk", at);
    sprites.die = r.String(s, "die", at);
    sprites.skill = r.String(s, "skill", at, "");
    sprites.revive = r.String(s, "revive", at, "");
    sprites.assemble = r.String(s, "assemble", at, "");
    sprites.effect = r.String(s, "effect", at, "");
    return sprites;
}

// Reads one list of marks, found under key, with at least minSize entries. The key and position go
// into each error's place, and a mark without a size gets 0.22.
std::vector<EnemyMark> ReadMarks(const ContentReader& r, const nlohmann::json& marks, const std::string& key,
                                 size_t minSize) {
    const auto& list = r.NeedArray(marks, key, "marks", minSize);
    std::vector<EnemyMark> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = ContentReader::Index("marks." + key, i);
        EnemyMark m;
        m.name = r.String(list[i], "name", where);
        m.frames = r.String(list[i], "frames", where);
        m.size = static_cast<float>(r.Number(list[i], "size", where, 0.22));
        out.push_back(std::move(m));
    }
    return out;
}

// Enemy counts that select a boss release pattern. LoadWaves keeps regular waves off these numbers
// and checks that a boss wave's count still lands on one after a mode has multiplied it, as 7
// doubled gives 14 and 11 doubled gives 22.
constexpr int kBossPatternCounts[] = {2, 3, 7, 11, 14, 22};

bool IsBossPattern(int count) {
    for (int c : kBossPatternCounts)
        if (c == count) return true;
    return false;
}

}  // namespace

// Fills only the two mark lists of the content passed in and leaves its other fields alone. The
// perk list must have at least kPerkMarks entries.
void EnemyContent::LoadMarks(const std::string& path, EnemyContent& into, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& marks = r.Need(doc, "marks", "");
    into.debuffMarks = ReadMarks(r, marks, "debuff", 1);
    into.perkMarks = ReadMarks(r, marks, "perk", kPerkMarks);
}

// The result points into templates, so it is good only until that vector changes; an unknown name
// gives null.
const EnemyTemplate* EnemyContent::FindTemplate(const std::string& name) const {
    for (const EnemyTemplate& t : templates)
        if (t.name == name) return &t;
    return nullptr;
}

// Tells how many templates a wave must list for its enemy count. The order of the tests matters:
// 30, 40 and 50 need two even in the last wave, and any other count there needs one, before the
// boss patterns are looked at. So 7 needs three in an ordinary wave but one in the last, while 40
// needs two in both.
size_t EnemyContent::TemplatesNeeded(int maxEnemyCount, bool lastWave) {
    switch (maxEnemyCount) {
        case 30:
        case 40:
        case 50:
            return 2;
        default:
            break;
    }
    if (lastWave) return 1;
    switch (maxEnemyCount) {
        case 3:  // two golems and the merged one
        case 7:  // a big slime and its two smaller sizes
        case 14:
            return 3;
        case 11:  // a summoning boss and its summons
        case 22:
            return 2;
        default:
            return 1;
    }
}

// Reads the kinds in file order and checks the links between them in a second pass.
std::vector<EnemyKindRules> EnemyContent::LoadKinds(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& list = r.NeedArray(doc, "kinds", "", 1);
    std::vector<EnemyKindRules> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = ContentReader::Index("kinds", i);
        auto at = [&](const char* key) { return ContentReader::Join(where, key); };
        EnemyKindRules k;
        k.name = r.String(list[i], "name", where);
        // The kind being read is not in out yet, so a match here is always an earlier entry with
        // the same name.
        for (const EnemyKindRules& other : out)
            if (other.name == k.name) r.Fail(at("name"), "\"" + k.name + "\" is listed twice");
        if (k.name.empty()) r.Fail(at("name"), "must not be empty");
        std::string behaviour = r.String(list[i], "behaviour", where);
        auto b = EnemyKindsFromName(behaviour);
        if (!b)
            r.Fail(at("behaviour"),
                   "unknown behaviour \"" + behaviour +
                       "\" (Goblin, Slime, Skeleton, SkeletonZombie, Ork, Golem1, Golem2, Golem3, None)");
        // Reached only with a known behaviour, as the failed check above does not come back.
        k.behaviour = *b;
        // A missing key gives -1, and the check below lets that value through, so -1 marks a kind
        // with no bossMana of its own.
        k.bossMana = r.Int(list[i], "bossMana", where, -1);
        if (k.bossMana < -1) r.Fail(at("bossMana"), "must not be negative");
        k.bossElement = r.String(list[i], "bossElement", where, "");
        k.tenthWaveGold = r.Int(list[i], "tenthWaveGold", where);
        if (k.tenthWaveGold < 0) r.Fail(at("tenthWaveGold"), "must not be negative");
        k.zombie = r.String(list[i], "zombie", where, "");
        out.push_back(std::move(k));
    }
    // Done after all kinds are read, so a kind may name a zombie that is listed further down the
    // file.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i].zombie.empty()) continue;
        bool known = false;
        for (const EnemyKindRules& k : out) known = known || k.name == out[i].zombie;
        if (!known)
            r.Fail(ContentReader::Join(ContentReader::Index("kinds", i), "zombie"),
                   "no kind \"" + out[i].zombie + "\"");
    }
    return out;
}

BossRules EnemyContent::LoadBossRules(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& b = r.Need(doc, "bosses", "");
    BossRules rules;
    // The call sets the lower bound and the next check rejects a longer list, so every index in
    // the loop exists in both the file's list and the fixed array.
    const auto& below = r.NeedArray(b, "skillBelow", "bosses", rules.skillBelow.size());
    if (below.size() != rules.skillBelow.size()) r.Fail("bosses.skillBelow", "must list three health fractions");
    for (size_t i = 0; i < rules.skillBelow.size(); ++i) {
        std::string at = ContentReader::Index("bosses.skillBelow", i);
        if (!below[i].is_number()) r.Fail(at, "must be a number");
        // Compared as a double before narrowing; both ends are allowed, so 0 and 1 are valid
        // fractions.
        double f = below[i].get<double>();
        if (f < 0.0 || f > 1.0) r.Fail(at, "must be a fraction of the health, 0 to 1");
        rules.skillBelow[i] = static_cast<float>(f);
    }
    const auto& tenths = r.NeedArray(b, "reviveTenths", "bosses");
    for (size_t i = 0; i < tenths.size(); ++i) {
        std::string at = ContentReader::Index("bosses.reviveTenths", i);
        // The type is tested before the value is read. Only numbers written as integers pass: 3 is
        // accepted, 3.0 is not.
        if (!tenths[i].is_number_integer() || tenths[i].get<int>() < 1 || tenths[i].get<int>() > 10)
            r.Fail(at, "must be a whole number of tenths, 1 to 10");
        rules.reviveTenths.push_back(tenths[i].get<int>());
    }
    return rules;
}

// Builds the enemy templates, copying each one's behaviour from the kind it names. The kinds must
// therefore be loaded first.
std::vector<EnemyTemplate> EnemyContent::LoadTemplates(const std::string& path,
                                                       const std::vector<EnemyKindRules>& kinds,
                                                       const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& list = r.NeedArray(doc, "templates", "", 1);
    // One factor for the whole file. It changes only drawSize: with a size of 0.3 and a drawScale
    // of 2, drawSize is 0.6 and size stays 0.3.
    const double drawScale = r.Number(doc, "drawScale", "", 1.0);
    if (drawScale <= 0.0) r.Fail("drawScale", "must be positive");
    std::vector<EnemyTemplate> out;
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = ContentReader::Index("templates", i);
        EnemyTemplate t;
        t.name = r.String(list[i], "name", where);
        // The insert both tests and records the name, so a second template with the same name
        // fails here. Unique names are what make the lookups by name in FindTemplate and LoadWaves
        // unambiguous.
        if (t.name.empty() || !names.insert(t.name).second)
            r.Fail(ContentReader::Join(where, "name"), "must be a new, non-empty name");
        t.kindName = r.String(list[i], "kind", where);
        const EnemyKindRules* kind = nullptr;
        for (const EnemyKindRules& k : kinds)
            if (k.name == t.kindName) kind = &k;
        if (!kind) r.Fail(ContentReader::Join(where, "kind"), "no kind \"" + t.kindName + "\" in kinds");
        // Only the behaviour is copied, so the template keeps no pointer into kinds.
        t.kind = kind->behaviour;
        std::string type = r.String(list[i], "type", where);
        auto ty = EnemyTypeFromName(type);
        if (!ty) r.Fail(ContentReader::Join(where, "type"), "unknown type \"" + type + "\" (Normal, Boss or Bonus)");
        t.type = *ty;
        t.maxHP = static_cast<float>(r.Number(list[i], "health", where));
        // EnemyAdapter's FrontLiving counts an entry as living from 1 health up, so a smaller
        // value would fall below that limit.
        if (t.maxHP < 1.0f) r.Fail(ContentReader::Join(where, "health"), "must be at least 1");
        t.armor = static_cast<float>(r.Number(list[i], "armor", where));
        t.speed = static_cast<float>(r.Number(list[i], "speed", where));
        if (t.speed <= 0.0f) r.Fail(ContentReader::Join(where, "speed"), "must be positive");
        t.size = static_cast<float>(r.Number(list[i], "size", where, 0.3));
        if (t.size <= 0.0f) r.Fail(ContentReader::Join(where, "size"), "must be positive");
        t.drawSize = t.size * static_cast<float>(drawScale);
        t.sprites = ReadSprites(r, list[i], where);
        out.push_back(std::move(t));
    }
    return out;
}

// Modes are matched by position: the list must be as long as kGameModes, and entry i must carry
// the name of game mode i. Reordering one without the other fails at the name check.
std::vector<ModeRules> EnemyContent::LoadModes(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& list = r.NeedArray(doc, "modes", "", kModeCount);
    if (list.size() != static_cast<size_t>(kModeCount)) r.Fail("modes", "must have one entry per game mode");
    std::vector<ModeRules> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = ContentReader::Index("modes", i);
        const nlohmann::json& e = list[i];
        auto at = [&](const char* key) { return ContentReader::Join(where, key); };
        // Reads a number that must be above zero; the fallback stands in for a missing key and
        // passes through the same check.
        auto positive = [&](const char* key, double fallback) {
            double v = r.Number(e, key, where, fallback);
            if (v <= 0.0) r.Fail(at(key), "must be positive");
            return static_cast<float>(v);
        };
        ModeRules m;
        m.name = r.String(e, "name", where);
        if (m.name != kGameModes[i].name)
            r.Fail(at("name"), "mode " + std::to_string(i) + " is \"" + std::string(kGameModes[i].name) + "\"");
        m.health = positive("health", 1.0);
        m.bossHealth = positive("bossHealth", 1.0);
        // Falls back to this mode's bossHealth, which must therefore be read first. A mode with
        // bossHealth 2 and no golemBossHealth gets 2 for both.
        m.golemBossHealth = positive("golemBossHealth", m.bossHealth);
        m.armor = static_cast<float>(r.Number(e, "armor", where, 1.0));
        if (m.armor < 0.0f) r.Fail(at("armor"), "must not be negative");
        m.skeletonRevives = r.Int(e, "skeletonRevives", where, 3);
        if (m.skeletonRevives < 1 || m.skeletonRevives > 5) r.Fail(at("skeletonRevives"), "must be 1 to 5");
        m.zombieHealth = positive("zombieHealth", 150.0);
        m.bossSkills = r.Bool(e, "bossSkills", where, true);
        m.orkRageHealth = static_cast<float>(r.Number(e, "orkRageHealth", where, 0.0));
        if (m.orkRageHealth < 0.0f) r.Fail(at("orkRageHealth"), "must not be negative (0 keeps the health)");
        // This and extraEnemies alter the counts that LoadWaves checks. Their defaults, 1 and 0,
        // leave a wave's count as listed.
        m.bossWaveCount = r.Int(e, "bossWaveCount", where, 1);
        if (m.bossWaveCount < 1) r.Fail(at("bossWaveCount"), "must be at least 1");
        m.extraEnemies = r.Int(e, "extraEnemies", where, 0);
        if (m.extraEnemies < 0) r.Fail(at("extraEnemies"), "must not be negative");
        out.push_back(std::move(m));
    }
    return out;
}

// Builds the waves and checks each count against every mode, since the same list serves all of
// them. Templates and modes must be loaded before.
std::vector<Wave> EnemyContent::LoadWaves(const std::string& path, const std::vector<EnemyTemplate>& templates,
                                          const std::vector<ModeRules>& modes, const std::string& fileName) {
    ContentReader r(fileName);
    nlohmann::json doc = ContentReader::ParseFile(path, fileName);
    const auto& list = r.NeedArray(doc, "waves", "", kLastWave + 1);
    std::vector<Wave> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = ContentReader::Index("waves", i);
        Wave w;
        w.spawnTime = static_cast<float>(r.Number(list[i], "spawnTime", where));
        if (w.spawnTime <= 0.0f) r.Fail(ContentReader::Join(where, "spawnTime"), "must be positive");
        // A release every few seconds is already slow; beyond the bound a wave would never come out.
        if (w.spawnTime > Wave::kMaxSpawnTime)
            r.Fail(ContentReader::Join(where, "spawnTime"),
                   "must be at most " + std::to_string(static_cast<int>(Wave::kMaxSpawnTime)) + " seconds");
        w.maxEnemyCount = r.Int(list[i], "maxEnemyCount", where);
        if (w.maxEnemyCount < 1) r.Fail(ContentReader::Join(where, "maxEnemyCount"), "must be at least 1");
        int index = static_cast<int>(i);
        // Indices start at 0, so the list needs kLastWave + 1 entries to include the closing wave;
        // entries beyond it are treated like the closing wave.
        bool last = index >= kLastWave;
        // Boss waves are the one just before the closing wave and those at indices 9, 19, 29 and
        // so on.
        bool bossWave = index == kLastWave - 1 || index % 10 == 9;
        // The closing wave's count follows the player's life, which can reach 30, 40 or 50. The
        // modes may multiply the boss waves 9 to 39 and add enemies to the other waves before 40,
        // so those counts must fit a pattern too.
        size_t needed = last ? 2 : TemplatesNeeded(w.maxEnemyCount, false);
        // The closing wave and the one before it skip these checks, as the modes change the counts
        // of earlier waves only.
        if (!last && index < kLastWave - 1) {
            std::string count = ContentReader::Join(where, "maxEnemyCount");
            if (!bossWave && IsBossPattern(w.maxEnemyCount))
                r.Fail(count, "a regular wave's count must not pick a boss release pattern");
            for (const ModeRules& m : modes) {
                // A boss wave is multiplied, a regular one gets the extra enemies added. A regular
                // count of 8 with 3 extra becomes 11 and is refused, because 11 belongs to a boss
                // pattern.
                int changed = bossWave ? w.maxEnemyCount * m.bossWaveCount : w.maxEnemyCount + m.extraEnemies;
                if (!bossWave && IsBossPattern(changed))
                    r.Fail(count, "with " + m.name + "'s extra enemies the count picks a boss release pattern");
                // A boss count of 7 passes when doubled to 14 but fails when tripled to 21, which
                // no pattern uses. A count of 2 is exempt, and so is a count that picked no
                // pattern to begin with.
                if (bossWave && IsBossPattern(w.maxEnemyCount) && w.maxEnemyCount != 2 && !IsBossPattern(changed))
                    r.Fail(count, "multiplied for " + m.name +
                                      " the boss wave's count no longer fits its pattern (use 2, 7 or 11)");
                // The wave must satisfy its most demanding mode. A regular wave of 28 needs one
                // template as listed, but with 2 extra enemies it becomes 30 and needs two.
                needed = std::max(needed, TemplatesNeeded(changed, false));
            }
        }
        const auto& names = r.NeedArray(list[i], "enemyTemplates", where, needed);
        for (size_t j = 0; j < names.size(); ++j) {
            std::string at = ContentReader::Index(ContentReader::Join(where, "enemyTemplates"), j);
            if (!names[j].is_string()) r.Fail(at, "must be a template name");
            const EnemyTemplate* found = nullptr;
            for (const EnemyTemplate& t : templates)
                if (t.name == names[j].get<std::string>()) found = &t;
            if (!found) r.Fail(at, "no enemy template \"" + names[j].get<std::string>() + "\"");
            // The wave stores its own copy of the template, so it does not depend on the templates
            // vector staying in place. The same name may appear more than once in a wave.
            w.enemyTemplates.push_back(*found);
        }
        out.push_back(std::move(w));
    }
    return out;
}

// The order is fixed by what each step looks up: kinds before templates, then templates and modes
// before waves. LoadMarks writes straight into the content instead of returning a value.
EnemyContent EnemyContent::Load(const std::string& contentDir) {
    EnemyContent c;
    c.kinds = LoadKinds(contentDir + "/enemies.json");
    c.bosses = LoadBossRules(contentDir + "/enemies.json");
    c.templates = LoadTemplates(contentDir + "/enemies.json", c.kinds);
    LoadMarks(contentDir + "/enemies.json", c);
    c.modes = LoadModes(contentDir + "/waves.json");
    c.waves = LoadWaves(contentDir + "/waves.json", c.templates, c.modes);
    return c;
}

}  // namespace game
