/*
 * Carries a tap on the perk board from the control's name to the purchase or reset, and on to the
 * stored user data. The Perk buttons judge prices and levels, TitleState keeps the shards and
 * levels, and this class joins the two and reports the outcome in one message line. The buttons
 * and the spell manager must be set before Start, which copies the stored levels into them. The
 * access perk's level is passed to the spell manager on loading, buying and reset alike.
 */
#include "title/PerkManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/common/TextFill.h"
#include "game/flow/GameInfo.h"
#include "title/Perk.h"
#include "title/SpellManager.h"
#include "title/TitleState.h"

namespace game {

PerkManager::PerkManager(TitleState* titleState, Links links, int spellAccessPerk,
                         std::function<void()> deleteSavedGame)
    : titleState(titleState),
      links(links),
      spellAccessPerk(spellAccessPerk),
      deleteSavedGame(std::move(deleteSavedGame)) {}

void PerkManager::BindControls() {
    // The handler captures this manager, so it must live as long as the controls can be tapped.
    for (engine::Node* n : GetScene().FindAllWithTag("Perk"))
        if (n->button) n->button->onClick = [this](engine::Node& control) { OnEventPerk(control.name); };
}

void PerkManager::Start() {
    LoadAllPerk();
}

Perk* PerkManager::GetPerkButton(int index) const {
    return index >= 0 && index < kPerks ? perks[static_cast<size_t>(index)] : nullptr;
}

int PerkManager::GetCurrentShard() const {
    return titleState ? titleState->GetShard() : 0;
}

void PerkManager::Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

void PerkManager::OnEventPerk(const std::string& name) {
    // Takes "perk" followed by one or two digits, so "perk11" buys perk 11 while "perkReset" falls
    // through. The length limit also keeps stoi from overflowing; a number without a button is
    // turned down in SetPerk.
    if (name.rfind("perk", 0) == 0 && name.size() > 4 && name.size() <= 6 &&
        name.find_first_not_of("0123456789", 4) == std::string::npos) {
        SetPerk(std::stoi(name.substr(4)));
    } else if (name == "perkReset") {
        Show(links.perkResetWarning, true);
    } else if (name == "ButtonPerkResetConfirm") {
        ResetPerk();
        Show(links.perkResetWarning, false);
    } else if (name == "ButtonPerkResetCancel") {
        Show(links.perkResetWarning, false);
    }
    if (titleState) titleState->SaveUserData();
}

int PerkManager::SetPerk(int index) {
    Perk* perk = GetPerkButton(index);
    if (!perk || !titleState) return 0;
    const int level = titleState->GetPerk(index);
    // Read before the purchase, which moves the button on to the next level and so to another
    // price. The refusal message needs the price that was asked.
    const int cost = perk->NextCost();
    const int charged = perk->SetPerk(level);
    if (charged <= 0) {
        // A charge of 0 has two causes, and GetPerk tells them apart: -1 means no level is left.
        // Otherwise the shards fell short, and the message names the level that was wanted.
        if (perk->GetPerk() < 0)
            ShowMessage("perk_max", index, perk->Level(), 0);
        else
            ShowMessage("perk_short", index, level + 1, cost);
        return 0;
    }
    // The shards and the level are written in one save: a power cut keeps both or neither.
    titleState->BuyPerk(index, level + 1, charged);
    if (index == spellAccessPerk) BlockSpell(level + 1);
    ShowMessage("perk_bought", index, level + 1, charged);
    return charged;
}

// The refund is summed from the levels the buttons hold, so they must match the stored ones. The
// message comes last so that its shard count includes the refund.
int PerkManager::ResetPerk() {
    int refund = 0;
    for (Perk* perk : perks)
        if (perk) refund += perk->ResetPerk();
    ResetSpell();
    BlockSpell(0);
    // Refunded and saved before the game in progress goes: a power cut between the two loses no
    // shard (the game, made with the old perks, is merely still there).
    if (titleState) titleState->ResetPerks(refund);
    if (deleteSavedGame) deleteSavedGame();
    if (GameInfo* info = GameInfo::Instance()) info->ChooseLoad(false);
    engine::Log::Line("Perks reset: " + std::to_string(refund) + " shards back");
    // Index -1 stands for no single perk, so WriteMessage looks up no name.
    ShowMessage("perk_reset_done", -1, 0, refund);
    return refund;
}

void PerkManager::LoadAllPerk() {
    // The board is shown while its buttons take their levels, as they look inactive otherwise.
    const bool wasShown = links.perkBoard && links.perkBoard->ActiveSelf();
    Show(links.perkBoard, true);
    for (int i = 0; i < kPerks; ++i) {
        Perk* perk = perks[static_cast<size_t>(i)];
        if (!perk) continue;
        const int level = titleState ? titleState->GetPerk(i) : 0;
        perk->LoadPerk(level);
        if (i == spellAccessPerk) BlockSpell(level);
    }
    // Hidden again only if it was hidden before, so a board already open stays open.
    if (links.perkBoard && !wasShown) Show(links.perkBoard, false);
}

void PerkManager::BlockSpell(int level) {
    if (spellManager) spellManager->SetBlockSpell(level);
}

void PerkManager::ResetSpell() {
    if (spellManager) spellManager->ResetSpell();
}

std::string PerkManager::MessageText() const {
    if (!links.message || !links.message->label) return {};
    return links.message->label->text;
}

void PerkManager::ShowMessage(const std::string& key, int index, int level, int cost) {
    // The shards are recorded as they stand after the tap. A later rewrite in another language
    // then repeats the same numbers, even if the balance has changed since.
    message = {key, index, level, cost, GetCurrentShard()};
    WriteMessage();
}

void PerkManager::Update() {
    const engine::StringTables* strings = GetEngine().services.strings;
    // An empty key means nothing has been said yet.
    if (strings && !message.key.empty() && strings->Locale() != message.locale) WriteMessage();
}

void PerkManager::WriteMessage() {
    const engine::StringTables* strings = GetEngine().services.strings;
    // Noted before the early return below, otherwise a board without a message label would make
    // Update try again at every call.
    message.locale = strings ? strings->Locale() : -1;
    if (!links.message || !links.message->label || !titleState) return;
    std::string text = titleState->UpdateString("Perk", message.key);
    if (message.index >= 0)
        text = FillMark(text, "{name}", titleState->UpdateString("Perk", "perk" + std::to_string(message.index)));
    text = FillMark(text, "{level}", std::to_string(message.level));
    text = FillMark(text, "{cost}", std::to_string(message.cost));
    text = FillMark(text, "{shards}", std::to_string(message.shards));
    engine::Label& label = *links.message->label;
    // Kept as text: relocalising the scene would otherwise put the places back (Update writes
    // it again in the new language).
    label.table.clear();
    label.key.clear();
    label.text = text;
}

}  // namespace game
