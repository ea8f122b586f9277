/*
 * Moves cards between deck and hand by means of isChoice: a draw picks a card whose flag is clear,
 * sets it and points the slot at it. The hand must already have its slots, since CardChange
 * refuses a position beyond its size. A whole-hand redraw returns nothing by itself, so
 * IsChoiceInitialize has to run first if the old cards are to be drawn again. Exchange prices are
 * kept apart: CardChange charges nothing, and PlusRerollGold must be called for each exchange.
 */
#include "game/poker/CardChanger.h"

#include <string>
#include <vector>

namespace game {

CardChanger::CardChanger(CardAdapter& adapter, RandomSource& random) : adapter(adapter), random(random) {}

int CardChanger::DrawIndex() {
    std::vector<Card>& cardList = adapter.GetCardList();
    const int n = static_cast<int>(cardList.size());
    // An entry is used up even when it cannot be drawn: with 11, 11, 4 prepared, the first draw
    // takes card 11 and the second skips the repeat and takes card 4.
    while (!preparedDraws.empty()) {
        const int prepared = preparedDraws.front();
        preparedDraws.erase(preparedDraws.begin());
        if (prepared >= 0 && prepared < n && !cardList[prepared].isChoice) return prepared;
    }
    for (int tries = 0; tries < n; ++tries) {
        const int pick = random.Range(0, n);
        if (pick >= 0 && pick < n && !cardList[pick].isChoice) {
            return pick;
        }
    }
    // Every try hit a card out of the deck. Giving up would leave a placeholder in a fresh hand or
    // charge for an exchange that changes nothing, so choose among the cards that are left.
    int left = 0;
    for (const Card& card : cardList) {
        left += card.isChoice ? 0 : 1;
    }
    if (left == 0) {
        return -1;
    }
    int nth = random.Range(0, left);
    // A random value out of range falls back to the first card left.
    nth = nth < 0 || nth >= left ? 0 : nth;
    for (int i = 0; i < n; ++i) {
        // The countdown runs only on cards in the deck. With cards 0 and 2 out and nth 1, card 1
        // lowers it to 0 and card 3 is returned.
        if (!cardList[i].isChoice && nth-- == 0) {
            return i;
        }
    }
    return -1;
}

bool CardChanger::CardChange(int cardOrder, bool firstDraw) {
    if (cardOrder < 0 || cardOrder >= HANDFUL || cardOrder >= static_cast<int>(adapter.GetMyDeck().size())) {
        return false;
    }
    if (isSelect[cardOrder]) {
        return false;
    }
    const int drawn = DrawIndex();
    // With no card left, the slot, its image and all flags stay as they were.
    if (drawn < 0) {
        return false;
    }
    Card& card = adapter.GetCardList()[drawn];
    adapter.GetCardImages()[cardOrder] = card.cardImage;
    card.isChoice = true;
    if (!firstDraw) {
        // The old card has to be looked up before the slot is overwritten below.
        const int previous = FindPreviousCard(cardOrder);
        // After the flags are reset, the slot's own card can be drawn again; clearing its flag
        // here would put a held card back into the deck.
        if (previous >= 0 && previous != drawn) {
            adapter.GetCardList()[previous].isChoice = false;
        }
    }
    adapter.CardRemoveAndInsert(cardOrder, drawn);
    return true;
}

int CardChanger::FindPreviousCard(int cardOrder) const {
    const std::vector<Card*>& myDeck = adapter.GetMyDeck();
    if (cardOrder < 0 || cardOrder >= static_cast<int>(myDeck.size())) {
        return -1;
    }
    const std::vector<Card>& cardList = adapter.GetCardList();
    for (size_t i = 0; i < cardList.size(); ++i) {
        if (&cardList[i] == myDeck[cardOrder]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CardChanger::DeckChange(int deckSize, bool firstDraw) {
    for (int i = 0; i < deckSize; ++i) {
        // Kept slots and positions outside the hand are refused by CardChange, and the loop goes
        // on with the next.
        CardChange(i, firstDraw);
    }
}

void CardChanger::IsSelectInitialize() {
    isSelect.fill(false);
}

void CardChanger::IsChoiceInitialize() {
    for (Card& card : adapter.GetCardList()) {
        card.isChoice = false;
    }
}

bool CardChanger::GetIsSelect(int cardOrder) const {
    return cardOrder >= 0 && cardOrder < HANDFUL && isSelect[cardOrder];
}

void CardChanger::SetIsSelect(int cardOrder, bool keep) {
    if (cardOrder >= 0 && cardOrder < HANDFUL) {
        isSelect[cardOrder] = keep;
    }
}

bool CardChanger::PlaceHand(const std::array<int, HANDFUL>& cardListOrders) {
    std::vector<Card>& cardList = adapter.GetCardList();
    std::vector<Card*>& myDeck = adapter.GetMyDeck();
    const int n = static_cast<int>(cardList.size());
    // All five indices are checked before anything is changed, so a refusal leaves the old hand
    // whole.
    for (int i = 0; i < HANDFUL; ++i) {
        const int index = cardListOrders[i];
        if (index < 0 || index >= n) {
            return false;
        }
        for (int j = 0; j < i; ++j) {
            if (cardListOrders[j] == index) {
                return false;
            }
        }
        bool held = false;
        for (const Card* card : myDeck) {
            held = held || card == &cardList[index];
        }
        // A card out of the deck is accepted only if this hand holds it, which allows the same
        // cards in a new order.
        if (cardList[index].isChoice && !held) {
            return false;
        }
    }

    for (Card* card : myDeck) {
        card->isChoice = false;
    }
    adapter.myDeckClear();
    // Five fresh slots are needed because the insert below only replaces existing ones, and the
    // old hand may have been shorter.
    adapter.DeckInitialize(HANDFUL);
    for (int i = 0; i < HANDFUL; ++i) {
        Card& card = cardList[cardListOrders[i]];
        card.isChoice = true;
        adapter.GetCardImages()[i] = card.cardImage;
        adapter.CardRemoveAndInsert(i, cardListOrders[i]);
    }
    return true;
}

int CardChanger::MaxRerollCount(int gameMode) {
    return gameMode > 3 ? 3 : kMaxRerollCount;
}

int CardChanger::RerollCap(int maxRerollCount, int rerollCost, int discount) {
    return maxRerollCount * rerollCost - discount;
}

// With discount 3 the prices run 0, 7, 17, 27, 37, 47, so five exchanges end at RerollCap's 5 x 10
// - 3 = 47.
int CardChanger::NextRerollGold(int price, int discount, int rerollCost) {
    return price == 0 ? rerollCost - discount : price + rerollCost;
}

void CardChanger::ResetRerollGold() {
    rerollGold.fill(0);
}

void CardChanger::PlusRerollGold(int index, int cost) {
    if (index >= 0 && index < HANDFUL) {
        // The cost argument is used as the discount, not as the price. It has to equal the stored
        // discount for GetAddictionCheck to find its target.
        rerollGold[index] = NextRerollGold(rerollGold[index], cost);
    }
}

int CardChanger::GetRerollGold(int index) const {
    return index >= 0 && index < HANDFUL ? rerollGold[index] : 0;
}

void CardChanger::SetRerollAmount(const std::array<int, HANDFUL>& prices) {
    for (int i = 0; i < HANDFUL; ++i) {
        rerollGold[i] = prices[i];
        if (log) {
            log("cardChanger" + std::to_string(i) + " " + std::to_string(prices[i]));
        }
    }
}

bool CardChanger::GetAddictionCheck(int gameMode) const {
    const int target = RerollCap(MaxRerollCount(gameMode), kRerollCost, discount);
    for (int price : rerollGold) {
        // The match is exact, so changing the discount in the middle of a hand moves the target
        // away from prices already reached.
        if (price != target) {
            return false;
        }
    }
    return true;
}

}  // namespace game
