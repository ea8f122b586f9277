#pragma once

#include <string>

namespace game {

// The mana pool and spell slots as the tower facade relays to them: the spells sit above the units
// (they fire the units' projectiles), so the pool is handed to the facade as this view by the scene
// builder.
class ManaPool {
public:
    virtual void GainMana(int mana) = 0;
    virtual int GetCurrentMana() const = 0;
    virtual void SetCurrentMana(int mana) = 0;
    virtual void SetActivePerkButton(int index, int value) = 0;
    virtual void StartActivePerk(const std::string& perkName) = 0;

protected:
    ~ManaPool() = default;
};

}  // namespace game
