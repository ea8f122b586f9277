/*
 * Turns the hand odds computed by CardManager into label texts and colours. Present decides
 * whether the labels may show, compares that with what it wrote last, and touches the nodes only
 * on a difference. The constructor hides the labels so that they agree with the initial hidden
 * state.
 */
#include "game/interface/HandOddsView.h"

#include <cmath>
#include <string>

#include "engine/Node.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerEffectManager.h"
#include "title/TitleState.h"

namespace game {
namespace {

constexpr engine::Color kPlain{0.93f, 0.93f, 0.86f, 1.0f};
constexpr engine::Color kBest{0.55f, 1.0f, 0.45f, 1.0f};
constexpr engine::Color kBestContrast{1.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

HandOddsView::HandOddsView(const CardManager& cards, const PokerEffectManager& effects, const TitleState* title,
                           std::array<engine::Node*, HANDFUL> labels)
    : cards(cards), effects(effects), title(title), labels(labels) {
    for (engine::Node* label : labels)
        if (label) label->SetActive(false);
}

bool HandOddsView::Enabled() const {
    const int setting = title ? title->GetInterfaceSettings().handOdds : InterfaceSettings::kHandOddsEasy;
    // Any value other than always or never falls through to the mode test, as does a null title.
    if (setting == InterfaceSettings::kHandOddsAlways) return true;
    if (setting == InterfaceSettings::kHandOddsNever) return false;
    return cards.GetGameMode() == 0;
}

std::string HandOddsView::Percent(double chance) {
    // Rounds to the nearest whole percent: 0.417 gives "42%".
    return std::to_string(static_cast<int>(std::lround(chance * 100.0))) + "%";
}

void HandOddsView::Present() {
    const bool show = cards.HasHandOdds() && !effects.IsCardTurning() && Enabled();
    const bool highContrast = title && title->GetInterfaceSettings().highContrast;
    // While hidden, a new version or contrast is ignored; it is picked up on showing again,
    // because the change of shown alone forces a rewrite.
    if (show == shown && (!show || (shownVersion == cards.GetHandOddsVersion() && contrast == highContrast))) return;
    shown = show;
    shownVersion = cards.GetHandOddsVersion();
    contrast = highContrast;
    const HandOdds& odds = cards.GetHandOdds();
    for (int i = 0; i < HANDFUL; ++i) {
        engine::Node* label = labels[static_cast<size_t>(i)];
        if (!label) continue;
        label->SetActive(show);
        if (!show || !label->label) continue;
        const bool best = odds.best == i;
        label->label->text = (best ? "\u2605 " : "") + Percent(odds.Chance(i));
        label->label->color = best ? (highContrast ? kBestContrast : kBest) : kPlain;
    }
}

}  // namespace game
