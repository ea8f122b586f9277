/*
 * Carries out the two-tap equipping of spells. The loadout lives in equipSpell, a list without
 * gaps, and clickCount holds a mark for each spell number; the two must agree, so code that
 * changes one also changes the other. Equipping and removing end in Redraw, where the adapter
 * draws and stores the list, while LoadEquipedSpell goes the other way and rebuilds both from what
 * is stored.
 */
#include "title/SpellManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "title/SpellAdapter.h"
#include "title/TitleState.h"

namespace game {

SpellManager::SpellManager(TitleState* title, SpellAdapter* spellAdapter, Links links, std::vector<int> spellCostList,
                           std::function<bool()> gameInProgress)
    : Title(title),
      spellAdapter(spellAdapter),
      links(links),
      spellCostList(std::move(spellCostList)),
      gameInProgress(std::move(gameInProgress)) {}

void SpellManager::Start() {
    LoadEquipedSpell();
    BlockSpell();
}

void SpellManager::ShowDetails(int n) {
    shown = n;
    auto set = [](engine::Node* node, const std::string& table, const std::string& key, const std::string& text) {
        if (!node || !node->label) return;
        node->label->table = table;
        node->label->key = key;
        node->label->text = text;
    };
    // The string-table key itself serves as the text when there is no TitleState. The cost is a
    // plain number, so its label gets an empty table and key.
    const std::string nameKey = "Spell" + std::to_string(n), infoKey = "SpellInfo" + std::to_string(n);
    set(links.spellName, "SpellName", nameKey, Title ? Title->UpdateString("SpellName", nameKey) : nameKey);
    set(links.spellInfo, "SpellInfo", infoKey, Title ? Title->UpdateString("SpellInfo", infoKey) : infoKey);
    set(links.spellCost, "", "", std::to_string(ShownCost()));
}

int SpellManager::ShownCost() const {
    return shown > 0 && shown < static_cast<int>(spellCostList.size()) ? spellCostList[static_cast<size_t>(shown)] : 0;
}

bool SpellManager::WarningShown() const {
    return links.warningBoard && links.warningBoard->ActiveSelf();
}

void SpellManager::Redraw() {
    if (spellAdapter) spellAdapter->ChangeSpellImage(equipSpell);
}

void SpellManager::ClickSpell(int n) {
    if (n < 1 || n >= kMarks || !spellAdapter || n > spellAdapter->SpellCount()) return;
    // A locked spell's button refuses taps; the same holds for any other way here.
    if (!spellAdapter->IsOpen(n)) return;
    ShowDetails(n);
    // A reference, so the assignments below change the stored mark. An equipped spell passes
    // neither branch: its tap only shows the details and moves the outline.
    int& mark = clickCount[static_cast<size_t>(n)];
    // With five spells equipped a selected spell stays selected, and further taps on it add
    // nothing.
    if (mark == kSelected && equipSpell.size() < UserData::kSpellSlots) {
        if (GameInProgress()) {
            // The mark stays kSelected here, so once no game is in progress the next tap on this
            // spell equips it.
            if (links.warningBoard) links.warningBoard->SetActive(true);
        } else {
            equipSpell.push_back(n);
            Redraw();
            mark = kEquipped;
        }
    } else if (mark == kUntouched) {
        // At most one spell is selected at a time. Tapping 3, then 7, then 3 again selects 3
        // afresh instead of equipping it, because the tap on 7 put 3 back to untouched.
        for (int& m : clickCount)
            if (m == kSelected) m = kUntouched;
        mark = kSelected;
    }
    spellAdapter->ActiveOutline(n - 1);
}

void SpellManager::RemoveSpell(int slot) {
    if (slot < 0 || slot >= static_cast<int>(equipSpell.size())) return;
    if (GameInProgress()) {
        if (links.warningBoard) links.warningBoard->SetActive(true);
        return;
    }
    // The spell number is read and its mark cleared before the erase, which moves later spells
    // down a slot: taking slot 1 from {3, 7, 2} leaves {3, 2}. Untouched again, the spell needs
    // two taps to come back.
    const int spell = equipSpell[static_cast<size_t>(slot)];
    if (spell > 0 && spell < kMarks) clickCount[static_cast<size_t>(spell)] = kUntouched;
    equipSpell.erase(equipSpell.begin() + slot);
    Redraw();
}

void SpellManager::ResetSpell() {
    equipSpell.clear();
    clickCount.fill(kUntouched);
    if (spellAdapter) spellAdapter->ResetSpell();
}

void SpellManager::SetBlockSpell(int level) {
    // The adapter only records the level, so the buttons must be repainted afterwards to show it.
    if (spellAdapter) spellAdapter->SetBlockLevel(std::clamp(level, 0, 2));
    BlockSpell();
}

void SpellManager::BlockSpell() {
    if (spellAdapter) spellAdapter->BlockSpell();
}

void SpellManager::LoadEquipedSpell() {
    if (!spellAdapter) return;
    spellAdapter->LoadEquipedSpell();
    // The shown loadout is the one equipping continues: its spells are marked as equipped, so
    // they cannot be added twice and their slots can be emptied.
    equipSpell.clear();
    clickCount.fill(kUntouched);
    for (int spell : spellAdapter->EquipedSpells()) {
        // Empty slots, numbers outside the marks and repeats are skipped: a stored 3, 0, 3, 7, 0
        // becomes the list {3, 7}.
        if (spell <= 0 || spell >= kMarks || clickCount[static_cast<size_t>(spell)] == kEquipped) continue;
        equipSpell.push_back(spell);
        clickCount[static_cast<size_t>(spell)] = kEquipped;
    }
}

const std::array<int, UserData::kSpellSlots>& SpellManager::GetEquipedSpells() const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::array<int, UserData::kSpellSlots> none{};
    return spellAdapter ? spellAdapter->EquipedSpells() : none;
}

void SpellManager::SetEquipedSpells(const std::array<int, UserData::kSpellSlots>& spells) {
    if (!spellAdapter) return;
    spellAdapter->SetEquipedSpells(spells);
    LoadEquipedSpell();
}

}  // namespace game
