/*
 * Draws the spell board and keeps the adapter's own copy of the loadout. That copy is taken from
 * TitleState on construction and on LoadEquipedSpell, and ChangeSpellImage writes it back after
 * drawing the slots. Spell numbers start at 1 while button positions start at 0, so spell n
 * belongs to position n - 1, and 0 in a slot means empty.
 */
#include "title/SpellAdapter.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "title/TitleState.h"

namespace game {

namespace {
constexpr float kLockedAlpha = 0.4f;
}

SpellAdapter::SpellAdapter(TitleState* title, Links links) : title(title), links(std::move(links)) {
    if (title) equipedSpells = title->GetEquipedSpells();
}

engine::Node* SpellAdapter::Button(int position) const {
    return position >= 0 && position < SpellCount() ? links.spellList[static_cast<size_t>(position)] : nullptr;
}

void SpellAdapter::ShowSlot(int slot, int spell) {
    engine::Node* image = links.equipedSpellsImage[static_cast<size_t>(slot)];
    if (!image) return;
    // Zero, a negative number or one past the picture list shows the blank image instead of
    // indexing outside the list.
    const bool known = spell > 0 && spell < static_cast<int>(links.spellImages.size());
    image->frame = known ? links.spellImages[static_cast<size_t>(spell)] : links.blankImage;
}

void SpellAdapter::ChangeSpellImage(const std::vector<int>& list) {
    for (int i = 0; i < kSlots; ++i) {
        // A short list is padded with 0 and entries past the fifth are ignored: {3, 7} is stored
        // as 3, 7, 0, 0, 0.
        const int spell = i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0;
        ShowSlot(i, spell);
        equipedSpells[static_cast<size_t>(i)] = spell;
    }
    if (title) title->StoreEquipedSpells(equipedSpells);
}

void SpellAdapter::LoadEquipedSpell() {
    if (title) equipedSpells = title->GetEquipedSpells();
    engine::Log::Line("Spell slots: " + std::to_string(kSlots));
    for (int i = 0; i < kSlots; ++i) ShowSlot(i, equipedSpells[static_cast<size_t>(i)]);
}

bool SpellAdapter::IsOpen(int spell) const {
    if (spell < 1 || spell > SpellCount()) return false;
    return setBlockSpell >= 2 || (setBlockSpell == 1 && spell <= kFirstAccessSpells);
}

void SpellAdapter::BlockSpell() {
    for (int position = 0; position < SpellCount(); ++position) {
        engine::Node* button = Button(position);
        if (!button) continue;
        const bool open = IsOpen(position + 1);
        button->SetInteractable(open);
        button->color.a = open ? 1.0f : kLockedAlpha;
        if (engine::Node* lock = button->Child(1)) lock->SetActive(!open);
    }
}

void SpellAdapter::ActiveOutline(int position) {
    // The old outline goes off before the new one goes on, so a second tap on the same button
    // leaves it outlined.
    if (engine::Node* before = Button(preActiveSpell))
        if (engine::Node* outline = before->Child(0)) outline->SetActive(false);
    if (engine::Node* now = Button(position))
        if (engine::Node* outline = now->Child(0)) outline->SetActive(true);
    preActiveSpell = position;
}

void SpellAdapter::ResetSpell() {
    ChangeSpellImage({});
}

}  // namespace game
