/*
 * Turns the authored unit file into the templates that units and their skins are built from.
 * Load() parses the document, has Unit() read and check each entry, then derives the skins as
 * copies of finished units with a few fields replaced. The small helpers read one kind of value
 * each and report a problem with its full path in the document. Reading stops at the first
 * problem, so a returned UnitContent has passed every check. Units must be read before skins,
 * since a skin refers to its unit by position.
 */
#include "game/towers/UnitContent.h"

#include <algorithm>

#include "engine/ContentReader.h"
#include "game/poker/DeckResult.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

using engine::ContentReader;
using nlohmann::json;

// A missing key quietly gives the fallback, but a name that is present and unknown is an error.
// The dereference at the end relies on Fail() not returning.
ProjectileType Kind(const ContentReader& r, const json& obj, const std::string& key, const std::string& where,
                    ProjectileType fallback) {
    if (!obj.contains(key)) return fallback;
    std::string name = r.String(obj, key, where);
    auto kind = ProjectileTypeFromName(name);
    if (!kind) r.Fail(ContentReader::Join(where, key), "unknown kind \"" + name + "\"");
    return *kind;
}

// The accepted names come from PatternTypeName(), so the file's spelling must match it exactly.
// There is no fallback suit.
PatternType Pattern(const ContentReader& r, const json& obj, const std::string& where) {
    std::string name = r.String(obj, "pattern", where);
    for (PatternType p : {PatternType::Spade, PatternType::Diamond, PatternType::Heart, PatternType::Clover})
        if (name == PatternTypeName(p)) return p;
    r.Fail(ContentReader::Join(where, "pattern"), "must be Spade, Diamond, Heart or Clover");
}

// Speed and size fall back to the defaults of ProjectileTemplate, 6 and 0.25, while the picture
// must be given. A speed of 0 is accepted, a size of 0 is not.
ProjectileTemplate Projectile(const ContentReader& r, const json& obj, const std::string& where) {
    ProjectileTemplate t;
    t.picture = r.String(obj, "picture", where);
    t.speed = static_cast<float>(r.Number(obj, "speed", where, t.speed));
    t.size = static_cast<float>(r.Number(obj, "size", where, t.size));
    if (t.speed < 0.0f) r.Fail(ContentReader::Join(where, "speed"), "must not be negative");
    if (t.size <= 0.0f) r.Fail(ContentReader::Join(where, "size"), "must be positive");
    return t;
}

// The length is checked before anything is written, because out has just four slots. A shorter
// list fills the first slots and leaves the rest as they were: two clips set 0 and 1. The routines
// pick clips by slot, so order matters.
void Clips(const ContentReader& r, const json& obj, const std::string& key, const std::string& where,
           std::array<std::string, 4>& out) {
    if (!obj.contains(key)) return;
    const json& list = r.NeedArray(obj, key, where);
    if (list.size() > 4) r.Fail(ContentReader::Join(where, key), "at most four clips");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            r.Fail(ContentReader::Index(ContentReader::Join(where, key), i), "must be a clip name");
        out[i] = list[i].get<std::string>();
    }
}

// Builds one unit on top of the defaults in UnitTemplate, so optional keys leave their field
// untouched. The attack kind is read first because the skill kind, the animation and the set of
// allowed waits depend on it.
UnitTemplate Unit(const ContentReader& r, const json& u, const std::string& where) {
    UnitTemplate t;
    t.name = r.String(u, "name", where);
    // Checked by hand because Kind() would otherwise accept the gap and return the template's
    // default kind.
    if (!u.contains("attack"))
        r.Fail(ContentReader::Join(where, "attack"), "missing (the attack kind names the routine)");
    t.atkProjectile = Kind(r, u, "attack", where, t.atkProjectile);
    if (!TowerWeapon::HasAttackRoutine(t.atkProjectile))
        r.Fail(ContentReader::Join(where, "attack"),
               std::string("\"") + ProjectileTypeName(t.atkProjectile) + "\" has no attack routine");
    // The attack kind becomes the fallback for the other two before their keys are read, so a unit
    // that gives only "attack" uses that kind for all three.
    t.sklProjectile = t.atkProjectile;
    t.animationType = t.atkProjectile;
    t.sklProjectile = Kind(r, u, "skill", where, t.sklProjectile);
    // The routine's waits: exactly the names its attack kind's routine takes.
    const std::vector<std::string>& names = TowerWeapon::RoutineTimings(t.atkProjectile);
    const std::string timingsAt = ContentReader::Join(where, "timings");
    // A routine without named waits may leave the object out, but if it is there its keys are
    // still checked. With at least one named wait, the object is required.
    if (!names.empty() || u.contains("timings")) {
        const json& timings = r.Need(u, "timings", where);
        if (!timings.is_object()) r.Fail(timingsAt, "must be an object of named waits");
        // The two loops check opposite directions: this one refuses a wait the routine does not
        // know, the next refuses a missing one. Together they make the keys match the names
        // exactly, so a misspelt wait is reported when loading and not in the middle of an attack.
        for (const auto& [key, value] : timings.items())
            if (std::find(names.begin(), names.end(), key) == names.end())
                r.Fail(ContentReader::Join(timingsAt, key),
                       std::string("the ") + ProjectileTypeName(t.atkProjectile) + " routine has no such wait");
        for (const std::string& name : names) {
            double seconds = r.Number(timings, name, timingsAt);
            if (seconds < 0.0) r.Fail(ContentReader::Join(timingsAt, name), "must not be negative");
            t.timings.emplace_back(name, seconds);
        }
    }
    // What one reinforcement step adds to the attack and the skill damage.
    const json& reinforce = r.Need(u, "reinforce", where);
    const std::string at = ContentReader::Join(where, "reinforce");
    t.attackReinforceAmount = r.Int(reinforce, "attack", at);
    t.skillReinforceAmount = r.Int(reinforce, "skill", at);
    if (t.attackReinforceAmount < 0) r.Fail(ContentReader::Join(at, "attack"), "must not be negative");
    if (t.skillReinforceAmount < 0) r.Fail(ContentReader::Join(at, "skill"), "must not be negative");
    t.animationType = Kind(r, u, "animation", where, t.animationType);
    t.pattern = Pattern(r, u, where);
    t.attackRate = static_cast<float>(r.Number(u, "attackRate", where));
    t.attackRange = static_cast<float>(r.Number(u, "attackRange", where));
    t.attackDamage = r.Int(u, "attackDamage", where);
    t.skillDamage = r.Int(u, "skillDamage", where);
    t.towerInitialMP = r.Int(u, "initialMP", where, 0);
    // The current MP starts at the initial MP unless given: an initialMP of 10 alone sets both to
    // 10.
    t.towerCurrentMP = r.Int(u, "currentMP", where, t.towerInitialMP);
    t.towerMaxMP = r.Int(u, "maxMP", where);
    t.attackDelay = static_cast<float>(r.Number(u, "attackDelay", where));
    t.buffEfficientOrigin = static_cast<float>(r.Number(u, "buffEfficient", where, 0.0));
    // Both start equal; the origin field keeps the authored value apart from the working one.
    t.buffEfficient = t.buffEfficientOrigin;
    t.buffCountOrigin = r.Int(u, "buffCount", where, t.buffCountOrigin);
    if (t.attackRate <= 0.0f) r.Fail(ContentReader::Join(where, "attackRate"), "must be positive");
    if (t.towerMaxMP < 0) r.Fail(ContentReader::Join(where, "maxMP"), "must not be negative");
    // The exact float comparison works because the value read was narrowed to float as well: 1.55
    // in the file gives the same float as 1.55f here, while 1.56 is refused. The template's own
    // default of 3 is not listed, but attackRange has no fallback, so it must be authored.
    static constexpr float kRanges[] = {1.2f, 1.55f, 1.9f, 2.25f, 2.6f, 2.95f};
    bool listed = false;
    for (float range : kRanges) listed = listed || range == t.attackRange;
    if (!listed) r.Fail(ContentReader::Join(where, "attackRange"), "must be one of 1.2, 1.55, 1.9, 2.25, 2.6, 2.95");
    Clips(r, u, "attackClips", where, t.atkCast);
    Clips(r, u, "skillClips", where, t.sklCast);
    if (u.contains("spawnPoint")) t.spawnPoint = r.Point(u, "spawnPoint", where);
    if (u.contains("spawnPointSkill")) t.spawnPointSkill = r.Point(u, "spawnPointSkill", where);
    if (u.contains("spawnPointBuff")) t.spawnPointBuff = r.Point(u, "spawnPointBuff", where);
    if (u.contains("spawnPointPerk")) t.spawnPointPerk = r.Point(u, "spawnPointPerk", where);
    // Positions matter: Mercenaryleader() takes entry 0 for the gun and entry 1 for the spear
    // skill, and uses spawnPoint where an entry is missing.
    if (u.contains("formSpawnPoints")) {
        const json& list = r.NeedArray(u, "formSpawnPoints", where);
        t.formChangeSpawnPoint.clear();
        for (size_t i = 0; i < list.size(); ++i)
            t.formChangeSpawnPoint.push_back(
                r.Point(list[i], ContentReader::Index(ContentReader::Join(where, "formSpawnPoints"), i)));
    }
    // Only the main projectile is required. The sub and skill projectiles otherwise stay default
    // templates with an empty picture, for which MakeProjectile() looks up no picture.
    t.projectileTemplate = Projectile(r, r.Need(u, "projectile", where), ContentReader::Join(where, "projectile"));
    if (u.contains("subProjectile"))
        t.subProjectileTemplate = Projectile(r, u["subProjectile"], ContentReader::Join(where, "subProjectile"));
    if (u.contains("skillProjectile"))
        t.sklProjectileTemplate = Projectile(r, u["skillProjectile"], ContentReader::Join(where, "skillProjectile"));
    // Read by position too: Mercenaryleader() uses entry 0 for the sword skill, 1 for the gun and
    // 2 for the spear skill. A shorter list is accepted, and the routine falls back to the main
    // projectile.
    if (u.contains("formProjectiles")) {
        const json& list = r.NeedArray(u, "formProjectiles", where);
        t.formChangeProjectileTemplates.clear();
        for (size_t i = 0; i < list.size(); ++i)
            t.formChangeProjectileTemplates.push_back(
                Projectile(r, list[i], ContentReader::Index(ContentReader::Join(where, "formProjectiles"), i)));
    }
    t.imageTower = r.String(u, "portrait", where, t.imageTower);
    t.size = static_cast<float>(r.Number(u, "size", where, t.size));
    return t;
}

}  // namespace

UnitContent UnitContent::Load(const std::string& path, const std::string& fileName) {
    ContentReader r(fileName);
    json doc = ContentReader::ParseFile(path, fileName);
    UnitContent c;
    const json& units = r.NeedArray(doc, "units", "", 1);
    // A unit's position is its hand rank, so a missing or extra entry would shift the meaning of
    // those after it.
    if (units.size() != static_cast<size_t>(kHandRankCount))
        r.Fail("units",
               "must list one unit per hand rank (" + std::to_string(kHandRankCount) + "), in hand-rank order");
    for (size_t i = 0; i < units.size(); ++i) c.units.push_back(Unit(r, units[i], ContentReader::Index("units", i)));
    // The skin list opens with the units themselves, so a unit's own position is also the skin
    // value of its plain look. With fourteen units, the first entry under "skins" gets value 14.
    c.skins = c.units;
    for (size_t u = 0; u < c.units.size(); ++u) c.skinUnit.push_back(static_cast<int>(u));
    if (doc.contains("skins")) {
        const json& skins = r.NeedArray(doc, "skins", "");
        for (size_t i = 0; i < skins.size(); ++i) {
            std::string where = ContentReader::Index("skins", i);
            int unit = r.Int(skins[i], "unit", where);
            if (unit < 0 || unit >= static_cast<int>(c.units.size()))
                r.Fail(ContentReader::Join(where, "unit"),
                       "must be a unit's position, 0.." + std::to_string(c.units.size() - 1));
            // A skin starts as a full copy of its unit and replaces only the name, animation and
            // portrait. Damage, timings and attack kind therefore stay those of the unit, whatever
            // else the skin entry holds.
            UnitTemplate t = c.units[static_cast<size_t>(unit)];
            t.name = r.String(skins[i], "name", where);
            t.animationType = Kind(r, skins[i], "animation", where, t.animationType);
            t.imageTower = r.String(skins[i], "portrait", where, t.imageTower);
            c.skins.push_back(std::move(t));
            // Pushed in step with the skin above, since both lists are read by the same index.
            c.skinUnit.push_back(unit);
        }
    }
    if (doc.contains("visuals")) {
        const json& v = doc["visuals"];
        // A key that is absent keeps the default picture from the header, and the visual's name is
        // not changed in either case.
        auto visual = [&](const char* key, TowerVisualTemplate& out) {
            if (v.contains(key)) out.picture = r.String(v, key, "visuals");
        };
        visual("priestBuff", c.priestBuff);
        visual("blessBuff", c.blessBuff);
        visual("berserkBuff", c.berserkBuff);
        visual("manaRecovery", c.manaRecovery);
        // These three slots follow the order the header gives for cc, so the keys and indexes must
        // change together.
        visual("silence", c.cc[0]);
        visual("bind", c.cc[1]);
        visual("bindAll", c.cc[2]);
    }
    return c;
}

}  // namespace game
