/*
 * Fills one spell slot from its value and hands a cast on to the tower manager. Setup turns
 * perkValue into icon, name, cost, label and digits, and it runs again whenever the value changes,
 * so these stay in step. The stored perkName is also the string sent on a cast.
 */
#include "game/upgrades/ActivePerkButton.h"

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/NumManager.h"
#include "game/towers/TowerManager.h"
#include "game/upgrades/SpellContent.h"

namespace game {

void ActivePerkButton::Start() {
    Setup();
}

void ActivePerkButton::SetActivePerkValue(int value) {
    perkValue = value;
    Setup();
}

// Values outside 0 to 11, or missing content, give the name "Blank" and cost 0, which empties the
// label and hides the digits. Value 3 looks up the label key "Spell3".
void ActivePerkButton::Setup() {
    const bool known = perkValue >= 0 && perkValue < kSpellValues;
    if (imageActivePerk) imageActivePerk->frame = known ? spritePerk[static_cast<size_t>(perkValue)] : nullptr;
    if (!known || !content) {
        perkName = "Blank";
        perkCost = 0;
    } else {
        const SpellValue& spell = content->Spell(perkValue);
        perkName = spell.name;
        perkCost = spell.cost;
    }
    if (nameLabel && nameLabel->label) {
        engine::Label& label = *nameLabel->label;
        const bool blank = perkName == "Blank";
        label.table = blank ? "" : "SpellName";
        label.key = blank ? "" : "Spell" + std::to_string(perkValue);
        label.text = blank || !GM ? "" : GM->UpdateString(label.table, label.key);
    }
    if (!costDisplay) return;
    const bool blank = perkName == "Blank";
    costDisplay->PrintingNumsSetActive(!blank);
    costDisplay->setPrintingNum(perkCost);
}

void ActivePerkButton::ShowReady(bool ready) {
    engine::Node& node = GetNode();
    // A missing picture leaves the current frame in place.
    if (node.button)
        if (const engine::Frame* pic = ready ? node.button->onPicture : node.button->offPicture) node.frame = pic;
    if (lockedShade) lockedShade->SetActive(!ready);
}

void ActivePerkButton::StartAcitvePerk() {
    if (!towerManager || !towerManager->GetGamePlaying()) return;
    towerManager->StartActivePerk(perkName);
}

}  // namespace game
