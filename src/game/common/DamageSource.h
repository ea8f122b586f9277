#pragma once

namespace game {

// Whose attack is landing, for the units' records of damage dealt and kills: the tile of the unit
// whose shot, skill or lingering effect is being applied, or -1 (a spell, nothing). The unit side
// opens a scope around each hit; the enemy side reads it where health is taken.
class DamageSource {
public:
    static constexpr int kNone = -1;

    static int Current() { return current; }

    class Scope {
    public:
        explicit Scope(int source) : previous(current) { current = source; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        int previous;
    };

private:
    static inline int current = kNone;
};

}  // namespace game
