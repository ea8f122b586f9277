#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "persistence/LastingData.h"

namespace engine {
class Node;
struct Frame;
}  // namespace engine

namespace game {

class TitleState;

// The spell board's pictures: the five loadout slots, one button per spell with its outline (the
// button's first child) and its lock (second child), and which spells the access level opens.
class SpellAdapter : public engine::Behaviour {
public:
    static constexpr int kSlots = UserData::kSpellSlots;
    // Spells 1 to this one are open at access level 1; level 2 opens all.
    static constexpr int kFirstAccessSpells = 5;

    struct Links {
        std::array<engine::Node*, kSlots> equipedSpellsImage{};
        // Spell number n at position n - 1.
        std::vector<engine::Node*> spellList;
        // By spell number (entry 0 unused): the picture a slot shows.
        std::vector<const engine::Frame*> spellImages;
        const engine::Frame* blankImage = nullptr;
    };

    SpellAdapter(TitleState* title, Links links);

    // Slots 0..4 show list[0..4] (empty past the list's end); the loadout is stored.
    void ChangeSpellImage(const std::vector<int>& list);
    // The slots show the stored loadout.
    void LoadEquipedSpell();
    // Access level 0: every spell locked; 1: spells 1 to 5 open; 2: all open.
    void BlockSpell();
    void SetBlockLevel(int level) { setBlockSpell = level; }
    int BlockLevel() const { return setBlockSpell; }
    // Whether spell n may be chosen at the access level.
    bool IsOpen(int spell) const;
    // Outlines the spell button at `position` (spell number - 1) alone.
    void ActiveOutline(int position);
    // Every slot empty, and the empty loadout stored.
    void ResetSpell();

    const std::array<int, kSlots>& EquipedSpells() const { return equipedSpells; }
    void SetEquipedSpells(const std::array<int, kSlots>& spells) { equipedSpells = spells; }
    int SpellCount() const { return static_cast<int>(links.spellList.size()); }
    int OutlinedPosition() const { return preActiveSpell; }

private:
    void ShowSlot(int slot, int spell);
    engine::Node* Button(int position) const;

    TitleState* title;
    Links links;
    std::array<int, kSlots> equipedSpells{};
    int preActiveSpell = 0;
    int setBlockSpell = 0;
};

}  // namespace game
