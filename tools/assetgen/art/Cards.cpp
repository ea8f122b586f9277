// Card faces, backs, tier borders and the thunder across the card row (interface art).

#include <cmath>

#include "Catalogue.h"
#include "art/CardDrawing.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

Canvas DrawFaceCard(int rank, Suit suit) {
    Canvas c(cards::kWidth, cards::kHeight);
    cards::DrawFace(c, rank, suit);
    return c;
}

Canvas DrawBackCard() {
    Canvas c(cards::kWidth, cards::kHeight);
    cards::DrawBack(c, cards::Skin(0));
    return c;
}

}  // namespace

void AddCardArt(Registry& r) {
    const char rankCodes[] = "6789TJQKA";
    const struct {
        char code;
        Suit suit;
    } suits[] = {{'S', Suit::Spade}, {'H', Suit::Heart}, {'D', Suit::Diamond}, {'C', Suit::Club}};
    for (const auto& s : suits)
        for (int i = 0; i < 9; ++i) {
            int rank = 6 + i;
            Suit suit = s.suit;
            r.Add(std::string("cards/face/") + rankCodes[i] + s.code,
                  [rank, suit] { return DrawFaceCard(rank, suit); });
        }
    r.Add("cards/back", DrawBackCard);
}

}  // namespace assetgen
