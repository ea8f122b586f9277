#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/common/KeyBindings.h"
#include "game/towers/ManaPool.h"

namespace engine {
class Node;
}

namespace game {

class ActivePerkButton;
class NumManager;
class TowerManager;
struct SpellContent;

// The spells of the running game: the mana pool, the five equipped spells on the spell board and
// its keys, each spell's ready flag and lockout, and the spells' effects through the tower facade.
class ActivePerkWeapon : public engine::Behaviour, public ManaPool {
public:
    static constexpr int kMaxMana = 2000;
    static constexpr int kSlots = 5;
    static constexpr int kFlags = 11;
    static constexpr std::array<HotKey, kSlots> kSlotKeys{HotKey::Spell1, HotKey::Spell2, HotKey::Spell3,
                                                          HotKey::Spell4, HotKey::Spell5};
    // Berserk answers only at this life or below.
    static constexpr int kBerserkLife = 10;

    ActivePerkWeapon(TowerManager* towerManager, const SpellContent* content)
        : towerManager(towerManager), content(content) {}

    // Shows the mana, then reads the keys: E opens and closes the board, A to G cast slots 0 to 4
    // while it is open.
    void Update() override;

    void SetBoard(engine::Node* board, const std::array<ActivePerkButton*, kSlots>& buttons, NumManager* manaDisplay);

    void GainMana(int mana) override;
    // Takes mana when the pool holds it; false and nothing taken otherwise.
    bool SpendMana(int mana);
    int GetCurrentMana() const override { return activePerkMana; }
    void SetCurrentMana(int mana) override;

    void SetActivePerkButton(int index, int value) override;
    ActivePerkButton* GetActivePerkButton(int index) const;
    // Starts the spell routine of that name; unknown names do nothing.
    void StartActivePerk(const std::string& perkName) override;
    void ViewActivePerkBoard();
    // Whether a cast of this spell value would act now: ready flags set, mana enough (and, for
    // Berserk, life low enough). A blank slot never is.
    bool CanCast(int value) const;
    bool GetBoardCheck() const { return BoardCheck; }
    const std::array<bool, kFlags>& GetActivePerkCheck() const { return activePerkCheck; }
    // How many meteors have landed and how many poison areas stand (the state dump shows them).
    int GetMeteorsLanded() const { return meteorsLanded; }
    int GetPoisonAreas() const { return poisonAreas; }

    bool BoardCheck = false;

private:
    // The common start of a spell: false (nothing spent) when a flag is clear or the pool is
    // short; otherwise the cost is taken and the flags are cleared.
    bool BeginCast(int value, std::initializer_list<int> flags);
    void SetFlags(std::initializer_list<int> flags, bool ready);
    bool Ready(int flag) const;
    float Lockout(int value) const;

    engine::Routine Bless();
    engine::Routine Berserk();
    engine::Routine Meteor();
    engine::Routine FallMeteor(int i);
    engine::Routine Execution();
    engine::Routine Freeze();
    engine::Routine Poisonarea();
    engine::Routine Bind();
    engine::Routine Slow();
    engine::Routine Runesword();
    void Manarecovery();
    void BuffAllTowers(int buff, float amount);

    TowerManager* towerManager;
    const SpellContent* content;
    int activePerkMana = 0;
    engine::Node* activePerkBoard = nullptr;
    std::array<ActivePerkButton*, kSlots> activePerkButton{};
    NumManager* manaDisplay = nullptr;
    std::array<bool, kFlags> activePerkCheck{true, true, true, true, true, true, true, true, true, true, true};
    int meteorsLanded = 0;
    int poisonAreas = 0;
};

}  // namespace game
