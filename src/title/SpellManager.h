#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "persistence/LastingData.h"

namespace engine {
class Node;
}

namespace game {

class SpellAdapter;
class TitleState;

// The spell board's rules: the first tap on a spell shows its name, description and mana cost,
// the second equips it into the next free slot; a slot's tap takes its spell off again; no spell
// twice, five at most, only the spells the access level opens, and nothing changes while a game
// is in progress (the warning says why).
class SpellManager : public engine::Behaviour {
public:
    static constexpr int kMarks = 20;
    enum Mark { kUntouched = 0, kSelected = 1, kEquipped = 2 };

    struct Links {
        engine::Node* warningBoard = nullptr;
        engine::Node* spellName = nullptr;
        engine::Node* spellInfo = nullptr;
        engine::Node* spellCost = nullptr;
    };

    // `spellCostList`: the mana each spell number costs (entry 0 is 0); `gameInProgress` tells
    // whether a saved game is waiting to be continued.
    SpellManager(TitleState* title, SpellAdapter* spellAdapter, Links links, std::vector<int> spellCostList,
                 std::function<bool()> gameInProgress);

    // The stored loadout, its marks and the locks.
    void Start() override;

    void ClickSpell(int n);
    void RemoveSpell(int slot);
    void ResetSpell();
    void SetBlockSpell(int level);
    void BlockSpell();
    // The slots show the stored loadout, which the next equip or removal continues from.
    void LoadEquipedSpell();
    const std::array<int, UserData::kSpellSlots>& GetEquipedSpells() const;
    void SetEquipedSpells(const std::array<int, UserData::kSpellSlots>& spells);

    const std::vector<int>& EquipOrder() const { return equipSpell; }
    int MarkOf(int n) const { return n >= 0 && n < kMarks ? clickCount[static_cast<size_t>(n)] : 0; }
    // The spell whose details are shown (0 for none).
    int Shown() const { return shown; }
    int ShownCost() const;
    bool WarningShown() const;
    SpellAdapter* Adapter() const { return spellAdapter; }

private:
    bool GameInProgress() const { return gameInProgress && gameInProgress(); }
    void ShowDetails(int n);
    void Redraw();

    TitleState* Title;
    SpellAdapter* spellAdapter;
    Links links;
    std::vector<int> spellCostList;
    std::function<bool()> gameInProgress;
    std::vector<int> equipSpell;
    std::array<int, kMarks> clickCount{};
    int shown = 0;
};

}  // namespace game
