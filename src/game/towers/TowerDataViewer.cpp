/*
 * Fills the panel of one selected unit and keeps it current while open. Opening stores the unit's
 * id, writes the name once, then the figures, and asks the manager for the range marker; each
 * later frame looks the unit up by id and rewrites the figures. Texts come in two sorts, plain
 * ones without a key and localised ones with table and key, and a label can change from one sort
 * to the other.
 */
#include "game/towers/TowerDataViewer.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "game/poker/DeckResult.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

// By hand rank: the unit's kind and the colours of its suit picture and of its hand's name. The
// names are the string tables' "Unit<rank>" and the hand's own key in the "Poker" table.
struct NameRow {
    ProjectileType kind;
    engine::Color pattern;
    engine::Color label;
};

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{0.7843f, 0.0588f, 0.0588f, 1};
constexpr engine::Color kYellow{0.9843f, 0.949f, 0.2118f, 1};
constexpr engine::Color kViolet{0.2784f, 0.1921f, 0.8941f, 1};
constexpr engine::Color kBlue{0, 0.7255f, 1, 1};
constexpr engine::Color kPurple{0.8431f, 0, 1, 1};
constexpr engine::Color kGold{1, 0.8823f, 0, 1};
constexpr engine::Color kTop{1, 0, 0, 1};

// The row index is the hand rank, and SetTowerName builds the string key from it, so reordering
// rows would show wrong names: row 2, Archer, reads "Unit2".
constexpr NameRow kNames[] = {
    {ProjectileType::Infantry, kWhite, kWhite},
    {ProjectileType::Priest, kRed, kWhite},
    {ProjectileType::Archer, kYellow, kWhite},
    {ProjectileType::Mage, kViolet, kBlue},
    {ProjectileType::Assassin, kYellow, kBlue},
    {ProjectileType::Knight, kWhite, kPurple},
    {ProjectileType::Warlock, kViolet, kPurple},
    {ProjectileType::Elementalist, kViolet, kPurple},
    {ProjectileType::Machinegunner, kYellow, kPurple},
    {ProjectileType::Knightcommander, kWhite, kGold},
    {ProjectileType::Monk, kRed, kGold},
    {ProjectileType::Mercenaryleader, kYellow, kGold},
    {ProjectileType::Swordmaster, kWhite, kTop},
    {ProjectileType::Emperor, kViolet, kTop},
};
// Stops the build when a hand rank is added without a row, since SetTowerName indexes the table up
// to kHandRankCount.
static_assert(std::size(kNames) == kHandRankCount);

void SetText(engine::Node* node, const std::string& text) {
    if (!node) return;
    engine::Label& label = node->MakeLabel();
    label.text = text;
    // Without a key the label no longer counts as localised, so a language change does not replace
    // the number.
    label.key.clear();
}

// A text from the string tables, kept with its table and key so that a language change rewrites it.
void SetLocalised(engine::Node* node, const engine::StringTables* strings, const char* table, const std::string& key) {
    if (!node) return;
    engine::Label& label = node->MakeLabel();
    label.table = table;
    label.key = key;
    // Without string tables the key itself is shown.
    label.text = strings ? strings->Get(table, key) : key;
}

}  // namespace

int TowerDataViewer::RangeLevel(float attackRange) {
    // Compared exactly, so a range has to be the same float literal as listed: 1.9f is entry 2 and
    // gives level 5, while a range altered by any calculation may fall through to 10.
    static constexpr float kRanges[] = {1.2f, 1.55f, 1.9f, 2.25f, 2.6f, 2.95f};
    for (int i = 0; i < 6; ++i)
        if (attackRange == kRanges[i]) return i + 3;
    return 10;
}

std::string TowerDataViewer::Plain(float value) {
    char buffer[32];
    // Four decimals are printed and then trimmed: 12.5 goes from "12.5000" to "12.5", and 100 from
    // "100.0000" to "100." and then "100". The dot stops the trimming before it reaches zeros of
    // the whole part.
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0".
    if (s == "-0") s = "0";
    return s;
}

// Resolved from the id at each call, so no unit pointer is held between frames; an id of 0 means
// no unit was chosen yet.
TowerWeapon* TowerDataViewer::CurrentTower() const {
    engine::Node* n = currentTowerId ? GetScene().FindById(currentTowerId) : nullptr;
    return n ? n->GetBehaviour<TowerWeapon>() : nullptr;
}

void TowerDataViewer::OnPanel(TowerWeapon* towerWeapon) {
    if (!towerWeapon) return;
    // Has to be set before the two fill calls below, as both find the unit through CurrentTower.
    currentTowerId = towerWeapon->GetNode().Id();
    SetTowerName();
    currentState = true;
    GetNode().SetActive(true);
    UpdateTowerData();
    if (towerManager) towerManager->OnAttackRange(towerWeapon->GetNode().WorldPosition(), towerWeapon->Range());
}

void TowerDataViewer::OffPanel() {
    // Closing a closed panel does nothing, so the range marker is not switched off a second time.
    if (!currentState) return;
    currentState = false;
    GetNode().SetActive(false);
    if (towerManager) towerManager->OffAttackRange();
}

void TowerDataViewer::SetTowerName() {
    TowerWeapon* t = CurrentTower();
    if (!t) return;
    const engine::StringTables* strings = GetEngine().services.strings;
    for (int rank = 0; rank < kHandRankCount; ++rank) {
        const NameRow& row = kNames[rank];
        // Units are matched by projectile kind, and the rank of the matching row then picks both
        // texts and both colours.
        if (row.kind != t->AtkProjectile()) continue;
        SetLocalised(parts.textTowerName, strings, "Poker", "Unit" + std::to_string(rank));
        SetLocalised(parts.textDeckName, strings, "Poker", DeckResultName(rank));
        if (parts.imagePattern) parts.imagePattern->color = row.pattern;
        if (parts.textDeckName) parts.textDeckName->MakeLabel().color = row.label;
        return;
    }
}

void TowerDataViewer::UpdateTowerData() {
    TowerWeapon* t = CurrentTower();
    if (!t) return;
    numTowerRange = RangeLevel(t->Range());
    const engine::Resources& res = GetEngine().resources;
    if (parts.imageTower && !t->Image().empty()) parts.imageTower->frame = res.First(t->Image());
    // Card numbers 6 to 14 map to pictures 0 to 8; any other number leaves the previous picture.
    int num = t->GetCardNum() - 6;
    if (parts.imageNum && num >= 0 && num < static_cast<int>(spritesNum.size()))
        parts.imageNum->frame = spritesNum[static_cast<size_t>(num)];
    int p = t->GetPatternIndex();
    if (parts.imagePattern && p >= 0) parts.imagePattern->frame = spritesPattern[static_cast<size_t>(p)];
    // The second line is the surplus over the base value: base 12 and current 15 show 12 and (+3).
    SetText(parts.textDamage, Plain(t->DamageOrigin()) + "\n(+" + Plain(t->Damage() - t->DamageOrigin()) + ")");
    SetText(parts.textSkillDamage, Plain(t->SkillOrigin()) + "\n(+" + Plain(t->SkillDamage() - t->SkillOrigin()) + ")");
    if (numTowerRange == 10) {
        // This runs every frame, so the text is set only when the label does not hold this key
        // yet. A numbered range clears the key through SetText, which makes the next unlisted
        // range write it again.
        if (parts.textRange && (!parts.textRange->label || parts.textRange->label->key != "UnitRangeAll"))
            SetLocalised(parts.textRange, GetEngine().services.strings, "etc", "UnitRangeAll");
    } else {
        SetText(parts.textRange, std::to_string(numTowerRange));
    }
    SetText(parts.textRate, Plain(t->Rate()));
    SetText(parts.textRecord, Record(GetEngine().services.strings, t->damageDealt, t->kills));
}

std::string TowerDataViewer::Record(const engine::StringTables* strings, double damageDealt, int kills) {
    auto text = [strings](const char* key) { return strings ? strings->Get("etc", key) : std::string(key); };
    // The cast drops the fraction, so 99.9 damage shows as 99.
    return text("UnitDealt") + " " + std::to_string(static_cast<long long>(damageDealt)) + "   " + text("UnitKills") +
           " " + std::to_string(kills);
}

void TowerDataViewer::Update() {
    if (!currentState) return;
    UpdateTowerData();
    if (GetEngine().input.KeyDown("Escape")) OffPanel();
}

}  // namespace game
