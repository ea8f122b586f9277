#include "scenes/PokerBoard.h"

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/interface/ButtonManager.h"
#include "game/interface/HandOddsView.h"
#include "game/interface/PokerInfo.h"
#include "game/interface/UIManager.h"
#include "game/poker/CardText.h"
#include "game/poker/board/CardChecker.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerBorderAnimator.h"
#include "game/poker/board/PokerEffectManager.h"
#include "game/poker/board/PokerGameViewer.h"
#include "game/poker/board/PokerTextManager.h"
#include "game/towers/UnitContent.h"
#include "scenes/MainStatus.h"
#include "scenes/PlayerView.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

constexpr int kHandful = game::CardManager::HANDFUL;

// The preview shows the suit of the unit a hand rank summons: a unit's pattern (0 Spade, 1 Diamond,
// 2 Heart, 3 Clover) is the card suit 3 - pattern (0 club, 1 heart, 2 diamond, 3 spade).
std::array<int, game::kHandRankCount> PreviewSuits(const game::UnitContent& units) {
    std::array<int, game::kHandRankCount> suits{};
    suits.fill(-1);
    for (size_t i = 0; i < units.units.size() && i < suits.size(); ++i)
        suits[i] = 3 - game::PatternIndex(units.units[i].pattern);
    return suits;
}

std::array<engine::Node*, kHandful> FindSlots(const engine::Scene& scene, const std::string& prefix,
                                              const std::string& tag = {}) {
    std::array<engine::Node*, kHandful> nodes{};
    for (int i = 0; i < kHandful; ++i) {
        const std::string name = prefix + std::to_string(i + 1);
        nodes[i] = tag.empty() ? scene.Find(name) : scene.Find(name, tag);
    }
    return nodes;
}

// "cheat hand C C C C C": the five cards go into the slots as if they had been dealt.
std::string CheatHand(game::CardManager& cards, const std::vector<std::string>& args) {
    if (args.size() != kHandful) return "usage: cheat hand C C C C C";
    std::array<int, kHandful> orders{};
    for (int i = 0; i < kHandful; ++i) {
        std::optional<game::Card> card = game::ParseCard(args[i]);
        if (!card) return "not a card: " + args[i];
        orders[i] = game::CardAdapter::DeckIndexOf(card->cardType, card->cardNum);
        for (int j = 0; j < i; ++j)
            if (orders[j] == orders[i]) return "card " + args[i] + " appears twice";
    }
    if (!cards.HasFullHand()) return "no hand on the board: deal one with ButtonBuildTower first";
    if (!cards.PlaceHand(orders)) return "those cards cannot be placed";
    return {};
}

void WriteHand(nlohmann::json& main, const game::CardManager& cards, const game::ButtonManager& buttons,
               const game::PokerEffectManager& effects, const game::PokerInfo* info,
               const game::HandOddsView* oddsView) {
    main["pokerInfo"] = info && info->IsOpen();
    main["pokerActive"] = buttons.GetCheckPokerIsActive();
    main["pokerFolded"] = buttons.GetCheckPokerUIIsFold();
    main["autoFlip"] = buttons.GetCheckAutoFlipIsActive();
    nlohmann::json hand = nlohmann::json::array();
    for (const game::Card* card : cards.GetMyDeck()) {
        if (!card || !card->IsRealCard()) continue;
        hand.push_back({{"suit", card->cardType}, {"rank", card->cardNum}, {"card", game::CardToString(*card)}});
    }
    main["hand"] = std::move(hand);
    main["handRank"] = cards.GetDeckResult();
    main["handCode"] = cards.ConvertDeckNum();
    main["cardNumber"] = cards.GetConvertDeckNum();
    main["rerollPrices"] = cards.GetRerollAmount();
    main["redrawsUsed"] = buttons.GetRedrawCheckCount();
    main["redrawsAllowed"] = buttons.GetRedrawAvailableCount();
    main["cardTurning"] = effects.IsCardTurning();
    main["borders"] = effects.GetBorderLevels();
    main["thunder"] = effects.GetThunderTier();
    main["addiction"] = cards.GetAddictionCheck();
    const game::HandOdds& odds = cards.GetHandOdds();
    nlohmann::json chances = nlohmann::json::array();
    for (int i = 0; i < kHandful; ++i) chances.push_back(odds.Chance(i));
    main["handOdds"] = std::move(chances);
    main["handOddsBetter"] = odds.better;
    main["handOddsDeck"] = odds.deckCards;
    main["handOddsBest"] = odds.best;
    main["handOddsShown"] = oddsView && oddsView->Shown();
}

// What a first hand shows, made ready to draw once the game's card looks are known and no wave
// runs (at the start of a new game, once the title's pages are let go; after the wave of a game
// continued in one), so that dealing it does not wait for atlas pages and scaled copies: the
// board and its controls, the turning frames, the faces' page, the lowest tier's border, the
// suits and ranks under the cards and the unit portraits of the preview. The pages stay with the
// scene (every hand needs them); the copies are the scaled-copy cache's to keep or let go.
void DrawHandAhead(const engine::Scene& scene, const engine::Resources& res, const game::CardManager& cards,
                   const game::PokerEffectManager& effects, const engine::Node* board,
                   const std::array<const engine::Frame*, game::kHandRankCount>& portraits) {
    if (!board) return;
    std::vector<const engine::Node*> open{board};
    while (!open.empty()) {
        const engine::Node* n = open.back();
        open.pop_back();
        if (n->frame) scene.DrawAhead(*n, *n->frame, n->color);
        for (const engine::Node* child : n->Children())
            if (child->ActiveSelf()) open.push_back(child);
    }
    auto ahead = [&](const char* name, const engine::FrameSequence& frames) {
        if (const engine::Node* n = scene.Find(name))
            for (const engine::Frame* f : frames)
                if (f) scene.DrawAhead(*n, *f);
    };
    engine::FrameSequence turning = res.Frames(effects.GetPathFlip());
    for (const engine::Frame* f : res.Frames(effects.GetPathUnfold())) turning.push_back(f);
    ahead("FlipEffect1", turning);
    // One face reads the faces' page; the five dealt make their own copies (a copy of every face
    // would hold some 2 MB for cards not dealt).
    if (!cards.GetCardList().empty()) ahead("CardFace1", {res.First(cards.GetCardList().front().cardImage)});
    ahead("Border1", res.Frames("cards/border/1"));
    engine::FrameSequence suits, ranks;
    for (int s = 0; s < 4; ++s) suits.push_back(res.First("ui/suit/" + std::to_string(s)));
    for (int n = 6; n <= 14; ++n) ranks.push_back(res.First("ui/rank/" + std::to_string(n)));
    ahead("Suit1", suits);
    ahead("Rank1", ranks);
    ahead("SymbolPreview", suits);
    ahead("NumPreview", ranks);
    ahead("TowerPreview", engine::FrameSequence(portraits.begin(), portraits.end()));
}

}  // namespace

void BuildPokerBoard(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    engine::Engine& engine = *context.engine;
    const engine::Resources& res = engine.resources;

    auto& cards = scene.CreateNode("CardManager").AddBehaviour<game::CardManager>(engine.gameRandom);
    auto& checker =
        scene.CreateNode("CardChecker").AddBehaviour<game::pokerboard::CardChecker>(cards, cards.GetCardAdapter());
    auto& effects = scene.CreateNode("PokerEffectManager").AddBehaviour<game::PokerEffectManager>();
    auto& texts = scene.CreateNode("PokerTextManager").AddBehaviour<game::PokerTextManager>();
    auto& ui = scene.CreateNode("UIManager").AddBehaviour<game::UIManager>();
    auto& buttons = scene.CreateNode("ButtonManager").AddBehaviour<game::ButtonManager>();

    engine::Node* board = scene.Find("PokerBoard");
    game::PokerGameViewer* viewer = board ? &board->AddBehaviour<game::PokerGameViewer>(&cards) : nullptr;
    const auto faces = FindSlots(scene, "CardFace");
    const auto backs = FindSlots(scene, "CardBack", "CardBack");
    const auto rerolls = FindSlots(scene, "", "Poker");
    engine::Node* fold = scene.Find("Fold", "Poker");
    engine::Node* pokerText = scene.Find("PokerText");
    engine::Node* towerPreview = scene.Find("TowerPreview");

    // Unit portraits until each unit has its own picture.
    std::array<const engine::Frame*, game::kHandRankCount> portraits{};
    for (int i = 0; i < game::kHandRankCount; ++i) {
        const std::string path = "unit/face/" + std::to_string(i);
        portraits[i] = res.Has(path) ? res.First(path) : res.First("unit/Select");
    }
    checker.SetTowerPreview(towerPreview, portraits);

    game::PokerEffectManager::Links fx;
    fx.cardManager = &cards;
    for (int i = 0; i < kHandful; ++i) {
        if (engine::Node* border = scene.Find("Border" + std::to_string(i + 1)))
            fx.pokerBordersAnimator[i] = &border->AddBehaviour<game::PokerBorderAnimator>(res);
        if (backs[i] && backs[i]->button)
            backs[i]->button->onClick = [&effects](engine::Node& back) { effects.OnCardBackTouched(back); };
    }
    fx.backCards = backs;
    fx.flipEffects = FindSlots(scene, "FlipEffect");
    fx.originCards = faces;
    fx.rerollButtons = rerolls;
    fx.PokerFoldButton = fold;
    // The "?" control is usable only when the other hand controls are: not while a card turns.
    fx.PokerInfoButton = scene.Find("PokerInfo", "PokerInfo");
    fx.pokerText = pokerText;
    fx.thunderEffect = scene.Find("ThunderEffect");
    effects.SetLinks(fx);

    texts.SetNodes(pokerText, FindSlots(scene, "Symbol"), towerPreview, scene.Find("SymbolPreview"),
                   scene.Find("NumPreview"));
    texts.SetPreviewSuits(PreviewSuits(context.content->units));

    cards.SetLinks({&gm, &checker, &effects, faces});
    cards.SetBeforeFirstHand([&scene, &res, &cards, &effects, board, portraits] {
        DrawHandAhead(scene, res, cards, effects, board, portraits);
    });
    cards.SetBoardView(&ui);
    ui.SetLinks({&gm, &buttons, &texts, &cards});

    game::ButtonManager::Links bl;
    bl.uiManager = &ui;
    bl.PokerBoard = board;
    bl.BackGround1 = scene.Find("BackGround1");
    bl.PokerFoldButton = fold;
    bl.foldPicture = res.First("ui/fold");
    bl.unfoldPicture = res.First("ui/unfold");
    bl.RerollButtons = rerolls;
    bl.RedrawButton = scene.Find("Redraw", "Poker");
    bl.RedrawCount = scene.Find("RedrawCount");
    bl.AutoFlipButton = scene.Find("AutoFlip", "Poker");
    bl.PokerText = pokerText;
    bl.BuildTowerButton = scene.Find("ButtonBuildTower");
    bl.pokerGameViewer = viewer;
    buttons.SetLinks(bl);

    // The "?" control and its table of hand ranks and units. The table lies above the cards and
    // closes when touched, by its own close control, by the "?" again and by Escape.
    game::PokerInfo* info = nullptr;
    if (engine::Node* table = scene.Find("PokerInfoBoard")) {
        info = &scene.CreateNode("PokerInfoControl").AddBehaviour<game::PokerInfo>(table, board);
        table->MakeButton().onClick = [info](engine::Node&) { info->Close(); };
        for (size_t i = 0; engine::Node* part = table->Child(i); ++i) part->raycastTarget = false;
        if (engine::Node* open = scene.Find("PokerInfo", "PokerInfo"); open && open->button)
            open->button->onClick = [info](engine::Node&) { info->Toggle(); };
        if (engine::Node* close = scene.Find("PokerInfoClose", "PokerInfo"); close && close->button)
            close->button->onClick = [info](engine::Node&) { info->Close(); };
        buttons.SetPokerInfo(info);
    }

    gm.SetCardManager(&cards);
    gm.SetUIManager(&ui);

    engine::Node* titleNode = scene.Find("TitleState");
    const game::TitleState* title = titleNode ? titleNode->GetBehaviour<game::TitleState>() : nullptr;
    auto& oddsView = scene.CreateNode("HandOddsView")
                         .AddBehaviour<game::HandOddsView>(cards, effects, title, FindSlots(scene, "Odds"));

    scene.AddCheat("hand", [&cards](const std::vector<std::string>& args) { return CheatHand(cards, args); });
    scene.AddReader<MainStatus>([&buttons, &effects](MainStatus& s) {
        s.pokerActive = buttons.GetCheckPokerIsActive();
        s.cardTurning = effects.IsCardTurning();
    });
    scene.AddReader<PlayerView>([&cards, &buttons](PlayerView& v) {
        v.autoFlip = buttons.GetCheckAutoFlipIsActive();
        v.handCards = 0;
        for (const game::Card* card : cards.GetMyDeck()) {
            if (!card || !card->IsRealCard()) continue;
            if (v.handCards < PlayerView::kHandful) {
                v.ranks[static_cast<size_t>(v.handCards)] = card->cardNum;
                v.suits[static_cast<size_t>(v.handCards)] = card->cardType;
            }
            ++v.handCards;
        }
        const auto& prices = cards.GetRerollAmount();
        for (size_t i = 0; i < v.rerollPrices.size() && i < prices.size(); ++i) v.rerollPrices[i] = prices[i];
        v.handRank = cards.GetDeckResult();
        v.redrawsUsed = buttons.GetRedrawCheckCount();
        v.redrawsAllowed = buttons.GetRedrawAvailableCount();
    });
    scene.AddStateSection("main", [&cards, &buttons, &effects, info, &oddsView](nlohmann::json& main) {
        WriteHand(main, cards, buttons, effects, info, &oddsView);
        // The card looks of this game: the back's frames and the face of the deck's first card.
        main["cardLooks"] = {{"fold", effects.GetPathFold()},
                             {"face", cards.GetCardList().empty() ? std::string() : cards.GetCardList()[0].cardImage}};
    });
}

}  // namespace scenes
