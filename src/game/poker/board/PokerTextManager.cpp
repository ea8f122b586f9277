/*
 * Writes the name of the hand, the suit and rank pictures of the five slots and the tower preview
 * onto the nodes handed over by SetNodes. Awake fills the picture tables that the later calls
 * index by suit and rank, so it has to run before they can show anything. Missing text, slot and
 * preview nodes are skipped.
 */
#include "game/poker/board/PokerTextManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {

void PokerTextManager::SetNodes(engine::Node* text, const std::array<engine::Node*, HANDFUL>& slotSymbols,
                                engine::Node* preview, engine::Node* previewSymbol, engine::Node* previewNum) {
    pokerText = text;
    symbols = slotSymbols;
    towerPreview = preview;
    symbolPreview = previewSymbol;
    numPreview = previewNum;
}

void PokerTextManager::Awake() {
    const engine::Resources& res = GetEngine().resources;
    // The rank itself is the index, so only entries 6 to 14 are loaded here and callers check that
    // range before they read.
    for (int n = 6; n <= 14; ++n) numList[n] = res.First("ui/rank/" + std::to_string(n));
    for (int s = 0; s < 4; ++s) symbolList[s] = res.First("ui/suit/" + std::to_string(s));
}

void PokerTextManager::ShowText(int deckLevel) {
    if (!pokerText) return;
    const char* key = DeckResultName(deckLevel);
    engine::Label& label = pokerText->label ? *pokerText->label : pokerText->MakeLabel();
    // A result without a name clears the table and key along with the text, so no reference to the
    // previous name stays on the label.
    if (!*key) {
        label.table.clear();
        label.key.clear();
        label.text.clear();
        return;
    }
    label.table = kTable;
    label.key = key;
    const engine::StringTables* strings = GetEngine().services.strings;
    label.text = strings ? strings->Get(kTable, key) : DeckResultLabel(deckLevel);
}

void PokerTextManager::PrintSymbol(const std::array<int, HANDFUL>& suits, const std::array<int, HANDFUL>& ranks) {
    for (int i = 0; i < HANDFUL; ++i) {
        engine::Node* symbol = symbols[i];
        if (!symbol) continue;
        // Suit and rank must both be in range, which also guards the two table reads. Suit 2 with
        // rank 5 therefore blanks both pictures.
        const bool real = suits[i] >= 0 && suits[i] < 4 && ranks[i] >= 6 && ranks[i] <= 14;
        if (engine::Node* suit = symbol->Child(0)) suit->frame = real ? symbolList[suits[i]] : blank;
        if (engine::Node* rank = symbol->Child(1)) rank->frame = real ? numList[ranks[i]] : blank;
    }
}

void PokerTextManager::PrintSymbolBlink(int cardOrder) {
    if (cardOrder < 0 || cardOrder >= HANDFUL || !symbols[cardOrder]) return;
    if (engine::Node* suit = symbols[cardOrder]->Child(0)) suit->frame = blank;
    if (engine::Node* rank = symbols[cardOrder]->Child(1)) rank->frame = blank;
}

void PokerTextManager::PokerTextSetActive(bool check) {
    if (pokerText) pokerText->SetActive(check);
}

int PokerTextManager::PreviewSuit(int result) const {
    // A result outside the hand ranks gives -1, which PreviewColor turns into white.
    return result >= 0 && result < kHandRankCount ? previewSuits[static_cast<size_t>(result)] : -1;
}

engine::Color PokerTextManager::PreviewColor(int result) const {
    switch (PreviewSuit(result)) {
        case 1:
            return {1, 0, 0, 1};
        case 2:
            return {1, 1, 0, 1};
        case 0:
            return {0, 0, 1, 1};
        default:
            return {1, 1, 1, 1};
    }
}

void PokerTextManager::SetPreview(int result, int topNum) {
    // Without a valid suit the previous suit picture and colour stay, while the number below is
    // still updated.
    if (const int suit = PreviewSuit(result); suit >= 0 && symbolPreview) {
        symbolPreview->frame = symbolList[suit];
        symbolPreview->color = PreviewColor(result);
    }
    if (numPreview) numPreview->frame = topNum >= 6 && topNum <= 14 ? numList[topNum] : blank;
}

// Only the pictures are blanked. The suit node keeps its colour until SetPreview writes one with
// the next suit.
void PokerTextManager::SetPreviewBlank() {
    if (towerPreview) towerPreview->frame = blank;
    if (numPreview) numPreview->frame = blank;
    if (symbolPreview) symbolPreview->frame = blank;
}

}  // namespace game
