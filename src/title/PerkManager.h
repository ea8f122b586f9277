#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "persistence/LastingData.h"

namespace engine {
class Node;
}

namespace game {

class Perk;
class SpellManager;
class TitleState;

// The perk board on the title's Units page: buying perk levels with shards (and saying why a
// purchase was refused), the reset with its confirmation, which refunds every shard paid, clears
// the spell loadout and deletes the game in progress, and the spell access the spell-book perk
// opens.
class PerkManager : public engine::Behaviour {
public:
    static constexpr int kPerks = UserData::kPerks;

    struct Links {
        engine::Node* perkBoard = nullptr;
        engine::Node* perkResetWarning = nullptr;
        // One line telling what the last tap did: bought, too few shards, already at the top.
        engine::Node* message = nullptr;
    };

    // `spellAccessPerk`: the perk whose level opens the spells; `deleteSavedGame` forgets the
    // game in progress.
    PerkManager(TitleState* titleState, Links links, int spellAccessPerk, std::function<void()> deleteSavedGame);

    // The perk buttons in perk-number order, and the spell board the access perk opens.
    void SetPerks(const std::array<Perk*, kPerks>& buttons) { perks = buttons; }
    void SetSpellManager(SpellManager* manager) { spellManager = manager; }

    // Binds every control tagged "Perk" to OnEventPerk.
    void BindControls();
    // Shows the stored levels.
    void Start() override;
    // Writes the last message again in the language chosen since.
    void Update() override;

    // The perk board's controls, by name: "perk0".."perk11" buy, "perkReset" asks, and
    // "ButtonPerkResetConfirm" / "ButtonPerkResetCancel" answer. Every event saves the user data.
    void OnEventPerk(const std::string& name);
    // Buys the next level of perk `index`; the shards charged (0 when refused).
    int SetPerk(int index);
    // Every perk back to 0 with all its shards refunded, the loadout cleared and the game in
    // progress deleted; returns the refund.
    int ResetPerk();
    // Every button shows its stored level.
    void LoadAllPerk();
    int GetCurrentShard() const;
    void BlockSpell(int level);
    void ResetSpell();

    Perk* GetPerkButton(int index) const;
    // Table "Perk" key of the last message, and what it says.
    const std::string& MessageKey() const { return message.key; }
    std::string MessageText() const;

private:
    void ShowMessage(const std::string& key, int index, int level, int cost);
    void WriteMessage();
    void Show(engine::Node* node, bool on);

    TitleState* titleState;
    Links links;
    int spellAccessPerk;
    std::function<void()> deleteSavedGame;
    std::array<Perk*, kPerks> perks{};
    SpellManager* spellManager = nullptr;
    // The last message's key and the values it names, and the language it was written in.
    struct Message {
        std::string key;
        int index = -1, level = 0, cost = 0, shards = 0;
        int locale = -1;
    };
    Message message;
};

}  // namespace game
