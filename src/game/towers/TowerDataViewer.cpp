#include "game/towers/TowerDataViewer.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "game/towers/TowerManager.h"
#include "game/towers/TowerWeapon.h"

namespace game {
namespace {

struct NameRow {
    ProjectileType kind;
    const char* towerName;
    const char* deckName;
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

constexpr NameRow kNames[] = {
    {ProjectileType::Infantry, "Infantry", "High Card", kWhite, kWhite},
    {ProjectileType::Priest, "Priest", "J High Card", kRed, kWhite},
    {ProjectileType::Archer, "Archer", "One Pair", kYellow, kWhite},
    {ProjectileType::Mage, "Mage", "Two Pairs", kViolet, kBlue},
    {ProjectileType::Assassin, "Assassin", "Three of a Kind", kYellow, kBlue},
    {ProjectileType::Knight, "Knight", "Straight", kWhite, kPurple},
    {ProjectileType::Warlock, "Warlock", "Full House", kViolet, kPurple},
    {ProjectileType::Elementalist, "Elementalist", "Back Straight", kViolet, kPurple},
    {ProjectileType::Machinegunner, "Machinegunner", "Mountain", kYellow, kPurple},
    {ProjectileType::Knightcommander, "Knightcommander", "Flush", kWhite, kGold},
    {ProjectileType::Monk, "Monk", "Four of a Kind", kRed, kGold},
    {ProjectileType::Mercenaryleader, "Mercenaryleader", "Straight Flush", kYellow, kGold},
    {ProjectileType::Swordmaster, "Swordmaster", "Back Straight Flush", kWhite, kTop},
    {ProjectileType::Emperor, "Emperor", "Royal Straight Flush", kViolet, kTop},
};

void SetText(engine::Node* node, const std::string& text) {
    if (node) node->MakeLabel().text = text;
}

}  // namespace

int TowerDataViewer::RangeLevel(float attackRange) {
    static constexpr float kRanges[] = {1.2f, 1.55f, 1.9f, 2.25f, 2.6f, 2.95f};
    for (int i = 0; i < 6; ++i)
        if (attackRange == kRanges[i]) return i + 3;
    return 10;
}

std::string TowerDataViewer::Plain(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(value));
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

TowerWeapon* TowerDataViewer::CurrentTower() const {
    engine::Node* n = currentTowerId ? GetScene().FindById(currentTowerId) : nullptr;
    return n ? n->GetBehaviour<TowerWeapon>() : nullptr;
}

void TowerDataViewer::OnPanel(TowerWeapon* towerWeapon) {
    if (!towerWeapon) return;
    currentTowerId = towerWeapon->GetNode().Id();
    SetTowerName();
    currentState = true;
    GetNode().SetActive(true);
    UpdateTowerData();
    if (towerManager) towerManager->OnAttackRange(towerWeapon->GetNode().WorldPosition(), towerWeapon->Range());
}

void TowerDataViewer::OffPanel() {
    if (!currentState) return;
    currentState = false;
    GetNode().SetActive(false);
    if (towerManager) towerManager->OffAttackRange();
}

void TowerDataViewer::SetTowerName() {
    TowerWeapon* t = CurrentTower();
    if (!t) return;
    for (const NameRow& row : kNames) {
        if (row.kind != t->AtkProjectile()) continue;
        SetText(parts.textTowerName, row.towerName);
        SetText(parts.textDeckName, row.deckName);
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
    int num = t->GetCardNum() - 6;
    if (parts.imageNum && num >= 0 && num < static_cast<int>(spritesNum.size()))
        parts.imageNum->frame = spritesNum[static_cast<size_t>(num)];
    int p = t->GetPatternIndex();
    if (parts.imagePattern && p >= 0) parts.imagePattern->frame = spritesPattern[static_cast<size_t>(p)];
    SetText(parts.textDamage, Plain(t->DamageOrigin()) + "\n(+" + Plain(t->Damage() - t->DamageOrigin()) + ")");
    SetText(parts.textSkillDamage, Plain(t->SkillOrigin()) + "\n(+" + Plain(t->SkillDamage() - t->SkillOrigin()) + ")");
    SetText(parts.textRange, numTowerRange == 10 ? "Inf" : std::to_string(numTowerRange));
    SetText(parts.textRate, Plain(t->Rate()));
}

void TowerDataViewer::Update() {
    if (!currentState) return;
    UpdateTowerData();
    if (GetEngine().input.KeyDown("Escape")) OffPanel();
}

}  // namespace game
