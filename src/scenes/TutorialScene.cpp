/*
 * Assembles the tutorial scene: the ordinary game pieces and layout come first, then the
 * tutorial's manager is wired to nodes found by name. BuildTutorialScene collects those nodes into
 * a links structure, PlaceHighlights adds the rings to it, and only then is the manager created
 * from it. The explanation board comes last, since it needs the manager and the manager is then
 * told about it. Each lookup depends on the pieces and layout having been built. WriteTutorial
 * later reads the manager and the scene to report progress.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/interface/ButtonManager.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerEffectManager.h"
#include "scenes/CommonObjects.h"
#include "scenes/FrontScenes.h"
#include "scenes/MainGameScene.h"
#include "title/TitleState.h"
#include "tutorial/ExplainBoard.h"
#include "tutorial/TutorialManager.h"

namespace scenes {
namespace {

// How far a highlight reaches past the control it rings, in canvas units.
constexpr float kHighlightMargin = 18.0f;

// Finds a behaviour by its node's name. The result is null when no such node exists, so callers
// pass the pointer on as optional.
template <typename T>
T* On(const engine::Scene& scene, const char* name) {
    engine::Node* node = scene.Find(name);
    return node ? node->GetBehaviour<T>() : nullptr;
}

// Pictures laid over the game's controls must not take the presses meant for them.
void PassPresses(engine::Node* node) {
    // Accepts null, so the result of a lookup can be handed over directly.
    if (node) node->raycastTarget = false;
}

// Each highlight rings the control it points at, wherever the interface size has put it: the rings
// follow their controls once a frame, after the frame's updates.
class HighlightRings : public engine::Behaviour {
public:
    using Pairs = std::vector<std::pair<engine::Node*, const engine::Node*>>;
    // The pairs are fixed at construction and are not tested again, so both pointers of a pair
    // must be set and both nodes must outlive this behaviour.
    explicit HighlightRings(Pairs rings) : rings(std::move(rings)) {}
    void LateUpdate() override {
        for (const auto& [blink, control] : rings) {
            // The ring gets the control's world position as its own position, so the ring's parent
            // must add no offset or scale for the two to coincide.
            blink->position = control->WorldPosition();
            const engine::Vec2 scale = control->WorldScale();
            // The margin is added after scaling and counts twice, once for each side: a control
            // 200 wide at scale 1.5 gets a ring of 300 + 36 = 336. The margin itself therefore
            // does not grow with the interface size.
            blink->size = {control->size.x * scale.x + 2 * kHighlightMargin,
                           control->size.y * scale.y + 2 * kHighlightMargin};
        }
    }

private:
    Pairs rings;
};

// Fills BLINKS with the nodes Blink0, Blink1 and so on, and pairs each with the control named in
// the content. BLINKS is the manager's own list in the links, so this must run before the manager
// is made.
void PlaceHighlights(engine::Scene& scene, const game::TutorialContent& content,
                     std::array<engine::Node*, game::TutorialContent::kHighlights>& blinks) {
    HighlightRings::Pairs rings;
    for (int k = 0; k < game::TutorialContent::kHighlights; ++k) {
        engine::Node* blink = blinks[static_cast<size_t>(k)] = scene.Find("Blink" + std::to_string(k));
        PassPresses(blink);
        const game::TutorialContent::Target& target = content.highlights[static_cast<size_t>(k)];
        // An empty tag means the name alone identifies the control; otherwise name and tag must
        // both match.
        engine::Node* control = target.tag.empty() ? scene.Find(target.name) : scene.Find(target.name, target.tag);
        // A highlight with no ring node or no control gets no pair, which is what lets LateUpdate
        // use both pointers untested. A ring node without a control still keeps its place in
        // BLINKS.
        if (blink && control) rings.emplace_back(blink, control);
    }
    HighlightRings& placer = scene.CreateNode("TutorialHighlightRings").AddBehaviour<HighlightRings>(rings);
    placer.LateUpdate();  // in place from the first frame
}

// Writes the tutorial's progress for the state output. It only reads, and what it says about
// visibility is looked up in the scene at the time of the call.
void WriteTutorial(nlohmann::json& s, const game::TutorialManager& t) {
    s["step"] = t.GetStep();
    s["line"] = t.GetLine();
    s["text"] = t.GetShownText();
    s["typed"] = t.GetSkipCheck();
    // Once typed, the line shown is the table's, in the language chosen now.
    s["lineMatches"] = t.GetSkipCheck() && t.GetLine() > 0 && t.GetShownText() == t.GetTableValue(t.GetLine());
    s["waitsFor"] = t.GetWaitsFor();
    s["control"] = {{"name", t.GetAwaitName()}, {"tag", t.GetAwaitTag()}};
    s["face"] = t.GetFace();
    s["skipAsked"] = t.GetSkipAsked();
    s["ending"] = t.GetEnding();
    nlohmann::json highlights = nlohmann::json::array();
    // Position k in the list belongs to highlight k, hidden ones included, so the list keeps its
    // length.
    for (int k = 0; k < game::TutorialManager::kHighlights; ++k) highlights.push_back(t.HighlightShown(k));
    s["highlights"] = std::move(highlights);
    const engine::Scene& scene = t.GetScene();
    // True only if the node exists and it and its parents are active; a missing node reads the
    // same as a hidden one.
    auto shown = [&scene](const char* name) {
        engine::Node* n = scene.Find(name);
        return n && n->ActiveInHierarchy();
    };
    s["languageShown"] = shown("Language");
    s["narratorShown"] = shown("SpeechBoard");
    s["arrowShown"] = shown("Arrow");
    s["hereShown"] = shown("HereClear");
    s["pointerShown"] = shown("CardPointer");
    // How far the leave control stays below the top bar and everything on it (the speed caption):
    // canvas units, below zero where they overlap.
    float barBottom = 0.0f;
    // A stack of nodes still to visit. The walk covers the whole tree under TopBar, because a
    // child such as a caption can reach lower than the bar itself.
    std::vector<const engine::Node*> bar;
    if (const engine::Node* top = scene.Find("TopBar")) bar.push_back(top);
    while (!bar.empty()) {
        const engine::Node* n = bar.back();
        bar.pop_back();
        // Skipping here also skips the children, as they are pushed only further down.
        if (!n->ActiveInHierarchy()) continue;
        if (n->frame || n->label)  // what shows, not the groups that only hold places
            barBottom = std::max(barBottom, n->WorldPosition().y + n->size.y * std::fabs(n->WorldScale().y) * 0.5f);
        for (const engine::Node* child : n->Children()) bar.push_back(child);
    }
    // Y grows downward, so a lower edge is position plus half the height and an upper edge is
    // position minus it. With the bar ending at 70 and a control 80 high at y 130, the upper edge
    // is 90 and the clearance 20. Without an AskSkip node the key is left out.
    if (const engine::Node* leave = scene.Find("AskSkip"))
        s["skipClearance"] =
            leave->WorldPosition().y - leave->size.y * std::fabs(leave->WorldScale().y) * 0.5f - barBottom;
    // The key is absent when the manager has no explanation board, which happens when the layout
    // has no ExplainBoard node.
    if (const game::ExplainBoard* board = t.GetExplainBoard())
        s["explain"] = {{"shown", shown("ExplainBoard")},
                        {"set", board->GetContentOrder()},
                        {"page", board->GetCount()},
                        {"pages", board->GetPageTotal()}};
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene, const SceneContext& context) {
    // Both builders must finish before the first Find below, since a node that does not exist yet
    // would be recorded as null.
    GamePieces pieces = BuildGamePieces(scene, context);
    BuildLayout(scene, context);
    const engine::Resources& res = context.engine->resources;
    const game::TutorialContent& content = context.content->tutorial;

    game::TutorialManager::Links links;
    links.acher = scene.Find("Acher");
    const auto faces = res.Frames("tutorial/narrator");
    // Bounded by both lengths: surplus pictures are ignored, and missing ones leave the remaining
    // faces as they were.
    for (size_t i = 0; i < links.acherFaces.size() && i < faces.size(); ++i) links.acherFaces[i] = faces[i];
    links.explainBoard = scene.Find("SpeechBoard");
    links.typingText = scene.Find("TypingText");
    links.skip = scene.Find("Skip", "Tutorial");
    links.skipText = scene.Find("SkipText");
    links.arrow = scene.Find("Arrow");
    links.blackBoard = scene.Find("BlackBoard");
    links.fadeOut = scene.Find("TutorialFade");
    links.language = scene.Find("Language");
    links.here = scene.Find("HereClear", "Tutorial");
    // The tile's name is built from the number in the content, so a tile number of 7 looks up
    // Tile7.
    links.tutorialTile = scene.Find("Tile" + std::to_string(content.tile));
    links.cardPointer = scene.Find("CardPointer");
    links.explainPanel = scene.Find("ExplainBoard");
    links.skipAsk = scene.Find("SkipAsk");
    links.gameManager = pieces.gameManager;
    links.title = pieces.objects.titleState;
    links.buttonManager = On<game::ButtonManager>(scene, "ButtonManager");
    links.cardManager = On<game::CardManager>(scene, "CardManager");
    links.pokerEffects = On<game::PokerEffectManager>(scene, "PokerEffectManager");
    PlaceHighlights(scene, content, links.blinkList);
    // These lie above things the player has to press during the tutorial. Entries that were not
    // found are skipped by PassPresses.
    for (engine::Node* n : {links.arrow, links.cardPointer, links.typingText, links.skipText}) PassPresses(n);
    // No game runs here, so the guide to the next hand stays away; the narrator guides instead.
    if (engine::Node* guide = scene.Find("GuideText")) guide->SetActive(false);
    // The board behind the language choice hides the board and its controls.
    if (links.blackBoard) links.blackBoard->raycastTarget = true;

    // The links must be complete by this point, including the highlight list and the press
    // settings made above.
    auto& tutorial = scene.CreateNode("TutorialManager").AddBehaviour<game::TutorialManager>(links, content);

    game::ExplainBoard::Links board;
    board.leftButton = scene.Find("LeftButton", "Explain");
    board.rightButton = scene.Find("RightButton", "Explain");
    board.pageCount = scene.Find("PageCount");
    // Pages keep the order the content gives them within their set. A page name with no node still
    // takes its place as null, so page numbers do not shift.
    for (size_t set = 0; set < content.pages.size(); ++set)
        for (const std::string& page : content.pages[set]) board.contents[set].push_back(scene.Find(page));
    // The board and the manager refer to each other, so the board is built with the manager's
    // address and then handed back through SetExplainBoard.
    if (links.explainPanel) {
        auto& explain = links.explainPanel->AddBehaviour<game::ExplainBoard>(board, &tutorial);
        tutorial.SetExplainBoard(&explain);
    }

    // Captures the manager by reference; it belongs to the scene that also holds this section.
    scene.AddStateSection(
        "tutorial", [&tutorial](nlohmann::json& s) { WriteTutorial(s, tutorial); }, engine::Scene::StateDetail::Status);
}

}  // namespace scenes
