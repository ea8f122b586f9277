/*
 * Reads the scripted lesson from its JSON file and checks it field by field, so that a bad entry
 * stops the load instead of misleading the script later. Card names become deck indices, which are
 * then used to find duplicates and to work out the hand rank after the exchange. Checks rely on
 * Fail not returning, since the lines after it use the value just checked.
 */
#include "tutorial/TutorialContent.h"

#include <algorithm>
#include <set>

#include "engine/ContentReader.h"
#include "game/poker/CardAdapter.h"
#include "game/poker/CardText.h"
#include "game/poker/HandEvaluator.h"

namespace game {

namespace {

int DeckCard(const engine::ContentReader& r, const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) r.Fail(where, "must be a card such as \"AS\"");
    // ParseCard gives an empty optional for text it cannot read; the Fail below must leave the
    // function before card is dereferenced.
    std::optional<Card> card = ParseCard(value.get<std::string>());
    if (!card) r.Fail(where, "\"" + value.get<std::string>() + "\" is not a card of the deck");
    return CardAdapter::DeckIndexOf(card->cardType, card->cardNum);
}

}  // namespace

TutorialContent TutorialContent::Load(const std::string& path, int tileCount, int unitCount) {
    using engine::ContentReader;
    ContentReader r("tutorial.json");
    const nlohmann::json doc = ContentReader::ParseFile(path, "tutorial.json");
    TutorialContent c;
    c.tile = r.Int(doc, "tile", "");
    // Indices are zero-based, so with a tileCount of 20 the values 0 to 19 pass.
    if (c.tile < 0 || c.tile >= tileCount) r.Fail("tile", "must be a tile of board.json");
    c.unit = r.Int(doc, "unit", "");
    if (c.unit < 0 || c.unit >= unitCount) r.Fail("unit", "must be a unit of units.json");
    c.lineCount = r.Int(doc, "lines", "");
    if (c.lineCount < 1) r.Fail("lines", "must be 1 or more");

    const nlohmann::json& hand = r.NeedArray(doc, "hand", "", kHandful);
    if (hand.size() != kHandful) r.Fail("hand", "must hold five cards");
    std::set<int> seen;
    for (size_t i = 0; i < hand.size(); ++i) {
        c.hand[i] = DeckCard(r, hand[i], ContentReader::Index("hand", i));
        // insert reports false when the index is already in the set, so a card listed at positions
        // 0 and 3 fails at position 3. The set is used again for the exchange card.
        if (!seen.insert(c.hand[i]).second) r.Fail(ContentReader::Index("hand", i), "appears twice");
    }
    const nlohmann::json& exchange = r.Need(doc, "exchange", "");
    c.exchangeSlot = r.Int(exchange, "slot", "exchange");
    if (c.exchangeSlot < 0 || c.exchangeSlot >= kHandful) r.Fail("exchange.slot", "must be 0..4");
    c.exchangeCard = DeckCard(r, r.Need(exchange, "card", "exchange"), "exchange.card");
    if (seen.count(c.exchangeCard)) r.Fail("exchange.card", "is already in the hand");
    // The rank the exchange makes, worked out once here so the script can tell when it is shown.
    std::array<int, kHandful> after = c.hand;
    // Only the exchanged slot differs: with slot 4 the first four cards stay and the fifth is
    // replaced.
    after[c.exchangeSlot] = c.exchangeCard;
    CardAdapter deck;
    HandEvaluator::Hand cards{};
    // cards holds pointers into deck's list, so deck has to outlive the Evaluate call.
    for (int i = 0; i < kHandful; ++i) cards[i] = &deck.GetCardList()[after[i]];
    c.betterRank = HandEvaluator::Evaluate(cards).result;

    const nlohmann::json& highlights = r.NeedArray(doc, "highlights", "", kHighlights);
    if (highlights.size() != kHighlights) r.Fail("highlights", "must list the 11 highlights");
    for (size_t i = 0; i < highlights.size(); ++i) {
        const std::string where = ContentReader::Index("highlights", i);
        c.highlights[i].name = r.String(highlights[i], "target", where);
        c.highlights[i].tag = r.String(highlights[i], "tag", where, "");
    }
    if (doc.contains("freeControls")) {
        const nlohmann::json& free = r.NeedArray(doc, "freeControls", "", 0);
        for (size_t i = 0; i < free.size(); ++i) {
            const std::string where = ContentReader::Index("freeControls", i);
            c.freeControls.push_back({r.String(free[i], "target", where), r.String(free[i], "tag", where, "")});
        }
    }
    const nlohmann::json& pages = r.NeedArray(doc, "pages", "", kPageSets);
    // The position in the array is the set number that the script passes to Explain, so the order
    // of the sets matters as well as their count.
    if (pages.size() != kPageSets) r.Fail("pages", "must list the four page sets");
    for (size_t s = 0; s < pages.size(); ++s) {
        const std::string where = ContentReader::Index("pages", s);
        // ExplainBoard could not end an empty set: its count would go from 0 to 1 and never meet a
        // total of 0.
        if (!pages[s].is_array() || pages[s].empty()) r.Fail(where, "must list one page or more");
        for (size_t p = 0; p < pages[s].size(); ++p) {
            if (!pages[s][p].is_string()) r.Fail(ContentReader::Index(where, p), "must be a page's object name");
            c.pages[s].push_back(pages[s][p].get<std::string>());
        }
    }
    return c;
}

}  // namespace game
