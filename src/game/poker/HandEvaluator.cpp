#include "game/poker/HandEvaluator.h"

#include <cstdint>

#include "game/poker/DeckResult.h"

namespace game {

namespace {

using Ranks = HandEvaluator::Ranks;
constexpr int HANDFUL = HandEvaluator::HANDFUL;

constexpr int kAce = static_cast<int>(cardNum::ACE);
constexpr int kJack = static_cast<int>(cardNum::JACK);
constexpr int kNine = static_cast<int>(cardNum::NINE);
constexpr int kDigitOffset = 5;

constexpr int Rank(deckResult result) {
    return static_cast<int>(result);
}

// The hand-rank rules, written out as the game states them. The sorted ranks (highest first) and
// whether all suits agree are all they look at.
constexpr int RankOf(const Ranks& r, bool flush) {
    int run = 0;
    for (int i = 1; i < HANDFUL; ++i) {
        run += r[i - 1] == r[i] + 1 ? 1 : 0;
    }
    const bool straight = run == 4;
    const bool aceHighStraight = straight && r[0] == kAce;
    const bool backStraight = run == 3 && r[0] == kAce && r[1] == kNine;

    // The ranks are sorted, so equal ranks sit next to each other.
    bool four = false;
    bool three = false;
    int pairs = 0;
    for (int start = 0; start < HANDFUL;) {
        int end = start + 1;
        while (end < HANDFUL && r[end] == r[start]) {
            ++end;
        }
        const int count = end - start;
        four = four || count == 4;
        three = three || count == 3;
        pairs += count == 2 ? 1 : 0;
        start = end;
    }

    if (flush && aceHighStraight) return Rank(deckResult::RoyalFlush);
    if (flush && backStraight) return Rank(deckResult::BackStraightFlush);
    if (flush && straight) return Rank(deckResult::StraightFlush);
    if (four) return Rank(deckResult::FourCard);
    if (flush) return Rank(deckResult::Flush);
    if (backStraight) return Rank(deckResult::BackStraight);
    if (aceHighStraight) return Rank(deckResult::Mountain);
    if (straight) return Rank(deckResult::Straight);
    if (three && pairs == 1) return Rank(deckResult::FullHouse);
    if (three) return Rank(deckResult::Triple);
    if (pairs == 1) return Rank(deckResult::OnePair);
    if (pairs == 2) return Rank(deckResult::TwoPair);
    if (r[0] == kJack) return Rank(deckResult::JTop);
    return Rank(deckResult::Top);
}

constexpr int CodeOf(const Ranks& r) {
    int code = 0;
    for (int i = 0; i < HANDFUL; ++i) {
        code = code * 10 + (r[i] - kDigitOffset);
    }
    return code;
}

constexpr int CardNumberOf(int resultIndex, int resultNum) {
    std::array<int, HANDFUL> d{};
    int rest = resultNum;
    for (int i = HANDFUL - 1; i >= 0; --i) {
        d[i] = rest % 10;
        rest /= 10;
    }

    switch (static_cast<deckResult>(resultIndex)) {
        case deckResult::Top:
        case deckResult::Straight:
        case deckResult::Flush:
        case deckResult::StraightFlush:
            return d[0] + kDigitOffset;
        case deckResult::JTop:
            return kJack;
        case deckResult::OnePair:
            for (int i = 0; i < HANDFUL - 1; ++i) {
                if (d[i] == d[i + 1]) {
                    return d[i] + kDigitOffset;
                }
            }
            return d[4] + kDigitOffset;
        case deckResult::TwoPair:
            // In a sorted two-pair hand the second card always belongs to the higher pair.
            return d[1] + kDigitOffset;
        case deckResult::Triple:
        case deckResult::FullHouse:
        case deckResult::FourCard:
            // The middle card always belongs to the three or four of a kind.
            return d[2] + kDigitOffset;
        case deckResult::BackStraight:
        case deckResult::Mountain:
        case deckResult::BackStraightFlush:
        case deckResult::RoyalFlush:
            return kAce;
        default:
            return kDigitOffset;
    }
}

// --- A faster route to the same answers ---------------------------------------------------------
//
// Evaluating every hand of the deck has to fit a tight budget, and the rule chain above branches
// unpredictably. Its answer depends only on a few facts about the sorted ranks, packed into a key:
// bits 0-3 which neighbours are equal, bits 4-7 which neighbours are one rank apart, bit 8 ace on
// top, bit 9 nine second, bit 10 jack on top, bit 11 flush. A table from key to hand rank, and to
// the place in the sorted hand where the card number is read, is filled at compile time by running
// the rules over every sorted rank combination; the build fails if a key is ever ambiguous.

constexpr int kKeyCount = 1 << 12;

// Places 0-4 are the sorted cards; 5 and 6 stand for a fixed jack and a fixed ace.
constexpr int kJackPlace = 5;
constexpr int kAcePlace = 6;
constexpr int kPlaces = 7;
constexpr unsigned kFlushBit = 1u << 11;

// Written out for the five sorted ranks as plain values, so that the evaluation keeps them in
// registers.
constexpr unsigned KeyOf(int r0, int r1, int r2, int r3, int r4, bool flush) {
    auto bit = [](bool b, int at) { return static_cast<unsigned>(b) << at; };
    return bit(r0 == r1, 0) | bit(r1 == r2, 1) | bit(r2 == r3, 2) | bit(r3 == r4, 3) | bit(r0 == r1 + 1, 4) |
           bit(r1 == r2 + 1, 5) | bit(r2 == r3 + 1, 6) | bit(r3 == r4 + 1, 7) | bit(r0 == kAce, 8) |
           bit(r1 == kNine, 9) | bit(r0 == kJack, 10) | (flush ? kFlushBit : 0u);
}

constexpr unsigned KeyOf(const Ranks& r, bool flush) {
    return KeyOf(r[0], r[1], r[2], r[3], r[4], flush);
}

struct KeyEntry {
    std::uint8_t result;
    std::uint8_t place;
};

struct KeyTable {
    std::array<KeyEntry, kKeyCount> entries{};
};

constexpr KeyTable BuildKeyTable() {
    std::array<int, kKeyCount> results{};
    std::array<unsigned, kKeyCount> places{};  // places that gave the card number every time
    for (int i = 0; i < kKeyCount; ++i) {
        results[i] = -1;
        places[i] = (1u << kPlaces) - 1;
    }

    Ranks r{};
    for (r[0] = kAce; r[0] >= kLowestRank; --r[0])
        for (r[1] = r[0]; r[1] >= kLowestRank; --r[1])
            for (r[2] = r[1]; r[2] >= kLowestRank; --r[2])
                for (r[3] = r[2]; r[3] >= kLowestRank; --r[3])
                    for (r[4] = r[3]; r[4] >= kLowestRank; --r[4]) {
                        if (r[0] == r[4]) {
                            continue;  // five of a rank: the deck has four of each
                        }
                        const int code = CodeOf(r);
                        const unsigned rankKey = KeyOf(r, false);
                        for (int flush = 0; flush < 2; ++flush) {
                            const unsigned key = rankKey | (flush != 0 ? kFlushBit : 0u);
                            const int result = RankOf(r, flush != 0);
                            if (results[key] != -1 && results[key] != result) {
                                throw "hand key does not decide the hand rank";
                            }
                            results[key] = result;
                            const int number = CardNumberOf(result, code);
                            const unsigned matching = static_cast<unsigned>(r[0] == number) |
                                                      static_cast<unsigned>(r[1] == number) << 1 |
                                                      static_cast<unsigned>(r[2] == number) << 2 |
                                                      static_cast<unsigned>(r[3] == number) << 3 |
                                                      static_cast<unsigned>(r[4] == number) << 4 |
                                                      static_cast<unsigned>(kJack == number) << kJackPlace |
                                                      static_cast<unsigned>(kAce == number) << kAcePlace;
                            places[key] &= matching;
                            if (places[key] == 0) {
                                throw "hand key does not decide where the card number is read";
                            }
                        }
                    }

    KeyTable table;
    for (int key = 0; key < kKeyCount; ++key) {
        if (results[key] < 0) {
            continue;  // no sorted hand has this key
        }
        int place = 0;
        while ((places[key] & (1u << place)) == 0) {
            ++place;
        }
        table.entries[key] = {static_cast<std::uint8_t>(results[key]), static_cast<std::uint8_t>(place)};
    }
    return table;
}

constexpr KeyTable kKeyTable = BuildKeyTable();

// Puts the larger value first without a branch.
inline void OrderPair(int& high, int& low) {
    const int a = high;
    const int b = low;
    high = a > b ? a : b;
    low = a > b ? b : a;
}

Ranks RanksOf(const HandEvaluator::Hand& hand) {
    Ranks ranks{};
    for (int i = 0; i < HANDFUL; ++i) {
        ranks[i] = hand[i]->cardNum;
    }
    return ranks;
}

}  // namespace

void HandEvaluator::SortHand(Hand& hand) {
    // Insertion sort: stable, and the quickest for five elements.
    for (int i = 1; i < HANDFUL; ++i) {
        const Card* card = hand[i];
        int j = i;
        while (j > 0 && hand[j - 1]->cardNum < card->cardNum) {
            hand[j] = hand[j - 1];
            --j;
        }
        hand[j] = card;
    }
}

int HandEvaluator::ComputeResult(const Ranks& sortedRanks, bool flush) {
    return RankOf(sortedRanks, flush);
}

int HandEvaluator::ComputeResult(const Hand& sortedHand) {
    return RankOf(RanksOf(sortedHand), IsFlush(sortedHand));
}

int HandEvaluator::ConvertDeckNum(const Ranks& sortedRanks) {
    return CodeOf(sortedRanks);
}

int HandEvaluator::ConvertDeckNum(const Hand& sortedHand) {
    return CodeOf(RanksOf(sortedHand));
}

int HandEvaluator::ConvertResultCardNum(int resultIndex, int resultNum) {
    return CardNumberOf(resultIndex, resultNum);
}

bool HandEvaluator::IsFlush(const Hand& hand) {
    // One test for all four, so the answer costs no branch.
    const int suit = hand[0]->cardType;
    return ((hand[1]->cardType ^ suit) | (hand[2]->cardType ^ suit) | (hand[3]->cardType ^ suit) |
            (hand[4]->cardType ^ suit)) == 0;
}

HandEvaluation HandEvaluator::Evaluate(const Hand& hand) {
    int r0 = hand[0]->cardNum, r1 = hand[1]->cardNum, r2 = hand[2]->cardNum, r3 = hand[3]->cardNum,
        r4 = hand[4]->cardNum;
    // A sorting network for five; unlike the board's stable sort it never branches.
    OrderPair(r0, r1);
    OrderPair(r3, r4);
    OrderPair(r2, r4);
    OrderPair(r2, r3);
    OrderPair(r1, r4);
    OrderPair(r0, r3);
    OrderPair(r0, r2);
    OrderPair(r1, r3);
    OrderPair(r1, r2);

    const KeyEntry entry = kKeyTable.entries[KeyOf(r0, r1, r2, r3, r4, IsFlush(hand))];
    // The card number is read at the entry's place: ranks fit in four bits, so the seven places
    // pack into one word and the read is a shift, not a look-up in memory.
    const std::uint32_t places =
        static_cast<std::uint32_t>(r0) | static_cast<std::uint32_t>(r1) << 4 | static_cast<std::uint32_t>(r2) << 8 |
        static_cast<std::uint32_t>(r3) << 12 | static_cast<std::uint32_t>(r4) << 16 |
        static_cast<std::uint32_t>(kJack) << (4 * kJackPlace) | static_cast<std::uint32_t>(kAce) << (4 * kAcePlace);
    const int code = (((r0 * 10 + r1) * 10 + r2) * 10 + r3) * 10 + r4 - kDigitOffset * 11111;
    return {entry.result, code, static_cast<int>((places >> (4 * entry.place)) & 0xFu)};
}

}  // namespace game
