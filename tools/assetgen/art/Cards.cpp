// Card faces, backs, tier borders and the thunder across the card row (interface art).

#include <cmath>

#include "Catalogue.h"
#include "art/CardDrawing.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Prng.h"

namespace assetgen {

namespace {

Canvas DrawFaceCard(int rank, Suit suit, cards::FaceStyle style) {
    Canvas c(cards::kWidth, cards::kHeight);
    cards::DrawFace(c, rank, suit, style);
    return c;
}

Canvas DrawBackCard(int skin) {
    Canvas c(cards::kWidth, cards::kHeight);
    cards::DrawBack(c, cards::Skin(skin));
    return c;
}

}  // namespace

void AddCardArt(Registry& r) {
    const char rankCodes[] = "6789TJQKA";
    const struct {
        char code;
        Suit suit;
    } suits[] = {{'S', Suit::Spade}, {'H', Suit::Heart}, {'D', Suit::Diamond}, {'C', Suit::Club}};
    // One folder per face look, as the shop sells them: each game loads only the one in use.
    const struct {
        const char* folder;
        cards::FaceStyle style;
    } looks[] = {{"cards/face/", cards::FaceStyle::Classic},
                 {"cards/face_origin/", cards::FaceStyle::FourColour},
                 {"cards/face_dino/", cards::FaceStyle::Dino}};
    for (const auto& look : looks)
        for (const auto& s : suits)
            for (int i = 0; i < 9; ++i) {
                int rank = 6 + i;
                Suit suit = s.suit;
                cards::FaceStyle style = look.style;
                r.Add(std::string(look.folder) + rankCodes[i] + s.code,
                      [rank, suit, style] { return DrawFaceCard(rank, suit, style); });
            }
    r.Add("cards/back", [] { return DrawBackCard(0); });
    // The shop's pictures of each back and face look (a king of hearts shows a face look best).
    for (int k = 0; k < 5; ++k) r.Add("shop/cardback/" + std::to_string(k), [k] { return DrawBackCard(k); });
    for (int k = 0; k < 3; ++k) {
        const auto style = static_cast<cards::FaceStyle>(k);
        r.Add("shop/cardface/" + std::to_string(k), [style] { return DrawFaceCard(13, Suit::Heart, style); });
        // The detail panel's preview deals a few cards of the look.
        r.Add("shop/cardface_preview/" + std::to_string(k), 6, [style](int f) {
            static const int ranks[] = {14, 13, 12, 11, 10, 7};
            static const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club, Suit::Spade, Suit::Heart};
            return DrawFaceCard(ranks[f], suits[f], style);
        });
    }
}

}  // namespace assetgen
