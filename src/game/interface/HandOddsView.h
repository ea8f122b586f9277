#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CardManager;
class PokerEffectManager;
class TitleState;

// The hand-odds helper under the exchange controls: each slot's chance that exchanging its card
// gives a better rank, the best single exchange marked with a star and a brighter colour. Shown in
// easy mode unless the settings say always or never, and only while no card is turning (a face
// still hidden must not be given away). The counting happens when the hand is evaluated; this
// only writes the labels when the count or the setting changed.
class HandOddsView : public engine::Behaviour {
public:
    static constexpr int HANDFUL = 5;

    HandOddsView(const CardManager& cards, const PokerEffectManager& effects, const TitleState* title,
                 std::array<engine::Node*, HANDFUL> labels);

    void Present() override;

    // Whether the helper is on for this game (mode and setting).
    bool Enabled() const;
    bool Shown() const { return shown; }
    // The label text for a chance ("42%").
    static std::string Percent(double chance);

private:
    const CardManager& cards;
    const PokerEffectManager& effects;
    const TitleState* title;
    std::array<engine::Node*, HANDFUL> labels;
    int shownVersion = -1;
    bool shown = false;
    bool contrast = false;
};

}  // namespace game
