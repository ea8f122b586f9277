/*
 * Runs the scripted first game as named coroutines over the real game scene. Awake wraps the
 * game's buttons so that a press gets through only when the script waits for that control or the
 * content lists it as free. The script shows a line or highlight, sets waitsFor and sleeps on a
 * flag; ButtonEvent, Typing or the explanation board sets that flag. Finishing the script and
 * choosing to skip both lead to FinishTutorial, which stops the routines and starts Ending, and
 * that loads the main game.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/flow/GameManager.h"
#include "game/flow/HubFacades.h"
#include "game/interface/ButtonManager.h"
#include "game/poker/board/CardManager.h"
#include "game/poker/board/PokerEffectManager.h"
#include "title/LoadingSceneManager.h"
#include "title/TitleState.h"
#include "tutorial/ExplainBoard.h"

namespace game {

namespace {

// The tags of the tutorial's own controls; every other control of the scene belongs to the game.
constexpr const char* kOwnTags[] = {"Tutorial", "Language", "Explain", "SkipAsk"};

// Seconds per character: a line of 50 characters takes about 3 seconds. The fades below pair a
// pause with an alpha step, so 0.02 with 0.02 gives about 50 steps and one second, and the
// narrator's 0.1 with 0.1 gives about 10 steps in the same time.
constexpr double kTypingSpeed = 0.06;
constexpr double kFadeStep = 0.02;
constexpr float kFadeAlphaStep = 0.02f;
constexpr double kNarratorFadeStep = 0.1;
constexpr float kNarratorAlphaStep = 0.1f;
constexpr double kArrowStep = 0.02, kArrowHold = 0.4;
constexpr double kBlinkStep = 0.05, kBlinkHold = 0.5;
constexpr float kBlinkTop = 0.5f;

bool IsOwnTag(const std::string& tag) {
    return std::any_of(std::begin(kOwnTags), std::end(kOwnTags), [&tag](const char* own) { return tag == own; });
}

// The end of the first n code points of a UTF-8 text.
size_t CodePointEnd(const std::string& text, size_t from) {
    // from is a byte offset, and bytes of the form 10xxxxxx continue a character. For a two-byte
    // character at 0, byte 1 is skipped and the result is 2. The min covers a from at the end of
    // the text.
    size_t i = from + 1;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return std::min(i, text.size());
}

// A label has its own colour, so both alphas are set to fade a node together with its text.
void SetAlpha(engine::Node* node, float alpha) {
    if (!node) return;
    node->color.a = alpha;
    if (node->label) node->label->color.a = alpha;
}

void Show(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

TutorialManager::TutorialManager(Links links, const TutorialContent& content)
    : links(std::move(links)), content(content) {}

// Made after every other object of the scene, whose controls are bound by then.
void TutorialManager::Awake() {
    engine::Scene& scene = GetScene();
    for (const auto& owned : scene.Nodes()) {
        engine::Node* node = owned.get();
        if (!node || !node->button) continue;
        if (IsOwnTag(node->tag)) {
            // An own control that already has an action keeps it and does not pass through
            // ButtonEvent.
            if (!node->button->onClick) node->button->onClick = [this](engine::Node&) { ButtonEvent(); };
        } else {
            GateControl(*node);
        }
    }
    ShowNarrator(false);
    Show(links.here, false);
    Show(links.cardPointer, false);
    Show(links.explainPanel, false);
    Show(links.skipAsk, false);
    Show(links.skipText, false);
    for (engine::Node* blink : links.blinkList) Show(blink, false);
    Show(links.language, true);
    Show(links.blackBoard, true);
    SetAlpha(links.blackBoard, 1.0f);
}

void TutorialManager::Start() {
    // Remembered before the lesson has the player press the speed button, so Ending can put it
    // back.
    if (links.title) speedBefore = links.title->GetGameSpeed();
    StartRoutine("FadeIn", FadeIn());
}

void TutorialManager::GateControl(engine::Node& control) {
    // The old action is copied into the new one before being replaced. It may be empty, which
    // OnGameControl checks before calling it.
    auto original = control.button->onClick;
    control.button->onClick = [this, original](engine::Node& n) { OnGameControl(n, original); };
}

const char* TutorialManager::GetWaitsFor() const {
    // In the order of Wait.
    static constexpr const char* kNames[] = {"language", "time", "typing", "read", "control", "explain", "cards"};
    // Breaks the build when a Wait value is added after Cards' place or a name is missing; it
    // cannot notice names in the wrong order.
    static_assert(std::size(kNames) == static_cast<size_t>(Wait::Cards) + 1);
    return kNames[static_cast<size_t>(waitsFor)];
}

bool TutorialManager::Accepts(const engine::Node& control) const {
    // Name and tag must both match exactly, so a step that waits with an empty tag does not accept
    // a tagged control of the same name. An open skip question or the ending closes the gate
    // whatever the script waits for.
    return !skipAsked && !ending && waitsFor == Wait::Control && control.name == awaitName && control.tag == awaitTag;
}

bool TutorialManager::IsFree(const engine::Node& control) const {
    if (skipAsked || ending) return false;
    // Matching is exact here too: an entry with an empty tag fits only a control without one.
    return std::any_of(
        content.freeControls.begin(), content.freeControls.end(),
        [&control](const TutorialContent::Target& t) { return control.name == t.name && control.tag == t.tag; });
}

void TutorialManager::OnGameControl(engine::Node& control, const std::function<void(engine::Node&)>& original) {
    if (IsFree(control)) {
        // Not a step of the lesson: the control just does its own work.
        if (original) original(control);
        return;
    }
    if (!Accepts(control)) return;
    // The lesson's part runs before the game's own action. Accepts has to be asked before this
    // call, because ButtonEvent resets waitsFor and the same press would no longer match
    // afterwards.
    ButtonEvent();
    if (original) original(control);
}

void TutorialManager::PlaySound(const std::string& name) {
    if (links.gameManager) links.gameManager->PlaySound(name);
}

std::string TutorialManager::GetTableValue(int order) const {
    // Order 5 asks for the key "Tutorial Script 5". Without string tables the text is empty, and
    // Typing then counts the line as typed at once.
    const engine::StringTables* strings = GetEngine().services.strings;
    if (!strings) return {};
    return strings->Get(tableName, "Tutorial Script " + std::to_string(order));
}

bool TutorialManager::HighlightShown(int k) const {
    if (k < 0 || k >= kHighlights) return false;
    engine::Node* blink = links.blinkList[static_cast<size_t>(k)];
    return blink && blink->ActiveSelf();
}

void TutorialManager::ButtonEvent() {
    engine::Node* control = GetScene().LastActivated();
    if (!control || ending) return;
    const std::string& name = control->name;
    const std::string& tag = control->tag;
    PlaySound("Click");
    // The skip question is handled first because it blocks the other controls while it is open. A
    // control with this tag other than "SkipYes" just closes it.
    if (tag == "SkipAsk") {
        if (name == "SkipYes")
            FinishTutorial();
        else
            AskSkip(false);
        return;
    }
    if (skipAsked) return;
    if (tag == "Language") {
        if (name == "LeftButton" || name == "RightButton") {
            if (links.title) links.title->UserLocalization(name == "RightButton");
        } else if (name == "Check" && !scriptStarted) {
            // The flag keeps a second press of "Check" from starting the fade, and with it the
            // script, again.
            scriptStarted = true;
            waitsFor = Wait::Time;
            StartRoutine("FadeOut", FadeOutAndStart());
        }
        return;
    }
    if (name == "AskSkip") {
        AskSkip(true);
        return;
    }
    if (name == "Skip") {
        // A line being typed completes at once; a typed line is read on.
        nextCheck = true;
        // With a speed of 0, Typing runs through the remaining characters without pausing. It
        // clears nextCheck when done, so a press during typing completes the line and a second
        // press is needed to go on.
        typingSpeed = 0;
        return;
    }
    // The tutorial's own controls, such as "HereClear", reach this method without passing
    // OnGameControl, so the gate is checked here as well.
    if (!Accepts(*control)) return;
    controlPressed = true;
    // Leaving Wait::Control at once closes the gate, so a second press before the script wakes up
    // is not taken.
    waitsFor = Wait::Time;
    GameManager* gm = links.gameManager;
    if (name == "HereClear") {
        Show(links.here, false);
        if (gm) gm->SetCurrentTile(gm->GetTileTransform(content.tile));
    } else if (name == "ButtonBuildTower") {
        Unblink(0);
        ShowNarrator(false);
    } else if (tag == "Poker" && name == "Check") {
        Unblink(4);
        if (gm) {
            gm->ActiveBuildTowerButton(false);
            // The fixed summon takes the selected tile, so the hand played after it summons nothing.
            gm->TutorialSpawnTower(content.tile, content.unit);
        }
    } else if (tag == "Poker") {
        Unblink(1);
    } else if (tag == "CardBack") {
        Show(links.cardPointer, false);
    } else if (name == "ButtonGameSpeed") {
        Unblink(5);
        speedRaised = true;
    }
}

void TutorialManager::Update() {
    // Escape works as a toggle: it opens the question, and pressed again it closes it with the
    // lesson going on.
    if (!ending && GetEngine().input.KeyDown("Escape")) AskSkip(!skipAsked);
    ArrowSetting();
}

void TutorialManager::Present() {
    // Typing only changes shownText; the label receives it here.
    if (links.typingText && links.typingText->label) links.typingText->label->text = shownText;
    // The tile marker stays over its tile on the board.
    if (links.here && links.here->ActiveSelf() && links.tutorialTile) {
        const engine::Scene& scene = GetScene();
        // Converted from world to screen to canvas on each call while the marker is shown, so it
        // follows the camera.
        links.here->position =
            scene.Canvas().ScreenToCanvas(scene.camera.WorldToScreen(links.tutorialTile->WorldPosition()));
    }
}

void TutorialManager::AskSkip(bool ask) {
    // The routines are not paused: a line goes on typing behind the question, but presses that
    // would advance the script are refused until it is closed.
    skipAsked = ask;
    Show(links.skipAsk, ask);
}

void TutorialManager::ShowNarrator(bool show) {
    for (engine::Node* n : {links.acher, links.explainBoard, links.skip, links.typingText}) {
        Show(n, show);
        // Alpha goes back to full even when hiding, because Intro fades these nodes almost to
        // nothing before it hides them.
        SetAlpha(n, 1.0f);
    }
    if (show) SetFace(face);
}

void TutorialManager::SetFace(int index) {
    // An index out of range is clamped to the nearest face, and a face without a picture leaves
    // the current one in place.
    face = std::clamp(index, 0, kFaces - 1);
    if (links.acher && links.acherFaces[static_cast<size_t>(face)])
        links.acher->frame = links.acherFaces[static_cast<size_t>(face)];
}

void TutorialManager::ArrowSetting() {
    // The arrow shows only while a fully typed line waits to be read. Comparing with arrowBlinking
    // means the routine starts or stops on a change, not on every frame.
    const bool show = !ending && waitsFor == Wait::Read && skipCheck && !nextCheck;
    if (show == arrowBlinking) return;
    arrowBlinking = show;
    Show(links.arrow, show);
    if (show)
        StartRoutine("ArrowBlink", ArrowBlink());
    else
        StopRoutine("ArrowBlink");
}

void TutorialManager::Blink(int k) {
    // k must be 0 to 10, as it is not checked here. Each highlight has its own routine name, so
    // several can blink at once, and stopping the old one first keeps two routines from writing
    // the same alpha.
    engine::Node* blink = links.blinkList[static_cast<size_t>(k)];
    if (!blink) return;
    blink->SetActive(true);
    const std::string routine = "Blink" + std::to_string(k);
    StopRoutine(routine);
    StartRoutine(routine, BlinkEffect(k));
}

void TutorialManager::Unblink(int k) {
    StopRoutine("Blink" + std::to_string(k));
    Show(links.blinkList[static_cast<size_t>(k)], false);
}

void TutorialManager::FinishTutorial() {
    if (ending) return;
    // Set before anything else so that a second call does nothing and the gates close. Ending runs
    // under its own name, so stopping "Script" does not stop it.
    ending = true;
    AskSkip(false);
    StopRoutine("Script");
    StopRoutine("Typing");
    StopRoutine("FadeIn");
    // Left running, this fade would start the script at its end, after the player had already
    // skipped.
    StopRoutine("FadeOut");
    for (int k = 0; k < kHighlights; ++k) Unblink(k);
    StartRoutine("Ending", Ending());
}

engine::Routine TutorialManager::WaitReal(double seconds) {
    co_await engine::WaitReal(seconds);
}

engine::Routine TutorialManager::FadeIn() {
    Show(links.fadeOut, true);
    for (float a = 1.0f; a > 0.0f; a -= kFadeAlphaStep) {
        SetAlpha(links.fadeOut, a);
        co_await engine::WaitReal(kFadeStep);
    }
    Show(links.fadeOut, false);
}

engine::Routine TutorialManager::FadeOutAndStart() {
    // Both fades write the alpha of the same node, so the first must stop before this one begins
    // from 0.
    StopRoutine("FadeIn");
    Show(links.fadeOut, true);
    for (float a = 0.0f; a < 1.0f; a += kFadeAlphaStep) {
        SetAlpha(links.fadeOut, a);
        co_await engine::WaitReal(kFadeStep);
    }
    SetAlpha(links.fadeOut, 1.0f);
    co_await engine::WaitReal(0.2);
    StartRoutine("Script", Script());
}

engine::Routine TutorialManager::Typing(int order) {
    skipCheck = false;
    typingSpeed = kTypingSpeed;
    PlaySound("AcherVoice");
    shownText.clear();
    for (size_t end = 0;;) {
        // The table is asked at every character, so a change of language shows at once.
        const std::string text = GetTableValue(order);
        // end is a byte offset into whatever text the table gives now. If a change of language
        // makes the text shorter than end, the line counts as complete; if end falls inside a
        // character of the new text, CodePointEnd moves on to a character boundary.
        if (end >= text.size()) {
            shownText = text;
            break;
        }
        end = CodePointEnd(text, end);
        shownText = text.substr(0, end);
        if (typingSpeed > 0) co_await engine::WaitReal(typingSpeed);
    }
    if (links.gameManager) links.gameManager->StopSound("AcherVoice");
    skipCheck = true;
    // Drops the press that hurried the typing, so WaitRead does not take it as the line having
    // been read.
    nextCheck = false;
    typingSpeed = kTypingSpeed;
}

engine::Routine TutorialManager::ArrowBlink() {
    for (;;) {
        // One cycle is about 0.2 seconds of rising, 0.4 held, 0.2 falling and 0.4 dark, repeated
        // until ArrowSetting stops the routine.
        for (float a = 0.0f; a < 1.0f; a += 0.1f) {
            SetAlpha(links.arrow, a);
            co_await engine::WaitReal(kArrowStep);
        }
        SetAlpha(links.arrow, 1.0f);
        co_await engine::WaitReal(kArrowHold);
        for (float a = 1.0f; a > 0.0f; a -= 0.1f) {
            SetAlpha(links.arrow, a);
            co_await engine::WaitReal(kArrowStep);
        }
        SetAlpha(links.arrow, 0.0f);
        co_await engine::WaitReal(kArrowHold);
    }
}

// Real time throughout: the main menu shown by the script pauses the game, and a highlight on it
// must go on blinking.
engine::Routine TutorialManager::BlinkEffect(int k) {
    engine::Node* blink = links.blinkList[static_cast<size_t>(k)];
    for (;;) {
        // The highlight peaks at half opacity, so what lies under it can still be seen. Five steps
        // of 0.05 seconds each way and two holds of 0.5 make a cycle of about 1.5 seconds.
        for (float a = 0.0f; a < kBlinkTop; a += 0.1f) {
            SetAlpha(blink, a);
            co_await engine::WaitReal(kBlinkStep);
        }
        SetAlpha(blink, kBlinkTop);
        co_await engine::WaitReal(kBlinkHold);
        for (float a = kBlinkTop; a > 0.0f; a -= 0.1f) {
            SetAlpha(blink, a);
            co_await engine::WaitReal(kBlinkStep);
        }
        SetAlpha(blink, 0.0f);
        co_await engine::WaitReal(kBlinkHold);
    }
}

void TutorialManager::Line(int order) {
    line = order;
    // The previous line's routine also writes shownText and the typing flags, so it has to end
    // before the next line starts.
    StopRoutine("Typing");
    StartRoutine("Typing", Typing(order));
}

engine::Routine TutorialManager::WaitTyped() {
    waitsFor = Wait::Typing;
    // skipCheck is cleared at the start of Typing and set at its end, so this is meant to follow a
    // call of Line.
    co_await engine::WaitUntil([this] { return skipCheck; });
    waitsFor = Wait::Time;
}

engine::Routine TutorialManager::WaitRead() {
    co_await WaitTyped();
    waitsFor = Wait::Read;
    co_await engine::WaitUntil([this] { return nextCheck; });
    // Used up here, so that one press does not also count for a later wait.
    nextCheck = false;
    waitsFor = Wait::Time;
}

engine::Routine TutorialManager::WaitControl(const char* name, const char* tag) {
    awaitName = name;
    awaitTag = tag;
    // An earlier press is forgotten before the gate opens, and waitsFor is set last, when the name
    // and tag to compare with are in place.
    controlPressed = false;
    waitsFor = Wait::Control;
    co_await engine::WaitUntil([this] { return controlPressed; });
    awaitName.clear();
    awaitTag.clear();
    waitsFor = Wait::Time;
}

engine::Routine TutorialManager::Explain(int set) {
    // Choosing the set also puts the board back on its first page, before the panel is shown.
    if (detailExplain) detailExplain->SetCurrentContent(set);
    explainCheck = false;
    Show(links.explainPanel, true);
    waitsFor = Wait::Explain;
    co_await engine::WaitUntil([this] { return explainCheck; });
    explainCheck = false;
    Show(links.explainPanel, false);
    // The next set is prepared while the panel is hidden: after set 1 the board holds set 2. Set 3
    // is the last and has no successor.
    if (detailExplain && set < TutorialContent::kPageSets - 1) detailExplain->SetCurrentContent(set + 1);
    waitsFor = Wait::Time;
}

engine::Routine TutorialManager::Script() {
    co_await Intro();
    co_await Steps();
    FinishTutorial();
}

engine::Routine TutorialManager::Intro() {
    step = 0;
    if (links.typingText && links.typingText->label) links.typingText->label->color = engine::Color::White();
    Show(links.blackBoard, true);
    SetAlpha(links.blackBoard, 1.0f);
    co_await engine::WaitReal(1.0);
    face = 1;
    ShowNarrator(true);
    Line(1);
    co_await WaitTyped();
    // The first line goes on by itself after three seconds, without waiting for the player to read
    // it on.
    co_await engine::WaitReal(3.0);
    Show(links.fadeOut, false);
    Show(links.language, false);
    for (float a = 1.0f; a > 0.0f; a -= kNarratorAlphaStep) {
        for (engine::Node* n : {links.acher, links.explainBoard, links.typingText}) SetAlpha(n, a);
        co_await engine::WaitReal(kNarratorFadeStep);
    }
    ShowNarrator(false);
    co_await engine::WaitReal(1.0);
}

engine::Routine TutorialManager::Steps() {
    ButtonManager* buttons = links.buttonManager;

    // Step 1: the board, and the tile to choose.
    step = 1;
    PlaySound("BaseMusic");
    Show(links.blackBoard, false);
    co_await engine::WaitReal(1.0);
    face = 1;
    ShowNarrator(true);
    Show(links.skipText, true);
    Line(2);
    co_await WaitTyped();
    Show(links.skipText, false);
    co_await WaitRead();
    Line(3);
    co_await WaitRead();
    Line(4);
    // No reading press is asked for here, because the press on the tile marker is what moves the
    // script on.
    co_await WaitTyped();
    Show(links.here, true);
    co_await WaitControl("HereClear", "Tutorial");

    // Step 2: a new hand, prepared: the five cards, then the one the exchange brings.
    step = 2;
    SetFace(2);
    Line(5);
    co_await WaitTyped();
    if (links.cardManager) {
        // Six cards in the order they are drawn: the five of the hand, then the one for the
        // exchange. They are handed over before the script accepts the button that deals the hand.
        std::vector<int> prepared(content.hand.begin(), content.hand.end());
        prepared.push_back(content.exchangeCard);
        links.cardManager->GetCardChanger().SetPreparedDraws(std::move(prepared));
    }
    Blink(0);
    co_await WaitControl("ButtonBuildTower", "");

    // Step 3: the hand, and the exchange of one card.
    step = 3;
    co_await engine::WaitReal(2.0);
    ShowNarrator(true);
    SetFace(1);
    Line(6);
    co_await WaitRead();
    SetFace(0);
    Line(7);
    co_await WaitRead();
    SetFace(1);
    Line(8);
    co_await WaitRead();
    Line(9);
    co_await WaitRead();
    ShowNarrator(false);
    Blink(1);
    // Slots count from 0 but the controls are named from 1: slot 4 is the control "5", and its
    // back is "CardBack5".
    const std::string slotName = std::to_string(content.exchangeSlot + 1);
    co_await WaitControl(slotName.c_str(), "Poker");
    // A touch is asked for only when the card is still turning and auto flip is off. Otherwise
    // there may be nothing to touch, and the script would wait for a press that does not come.
    if (links.pokerEffects && links.pokerEffects->IsCardTurning() && buttons && !buttons->GetCheckAutoFlipIsActive()) {
        // The exchanged card shuffles until it is touched.
        const std::string back = "CardBack" + slotName;
        if (links.cardPointer)
            if (engine::Node* card = GetScene().Find(back, "CardBack")) {
                links.cardPointer->position = card->WorldPosition() + engine::Vec2{0.0f, -150.0f};
                links.cardPointer->SetActive(true);
            }
        co_await WaitControl(back.c_str(), "CardBack");
    }
    waitsFor = Wait::Cards;
    // Without the effects object this passes at once, so the script is not held up.
    co_await engine::WaitUntil([this] { return !links.pokerEffects || !links.pokerEffects->IsCardTurning(); });

    // Step 4: the better hand, its name and unit, the poker pages, and the summon.
    step = 4;
    co_await engine::WaitReal(2.0);
    ShowNarrator(true);
    SetFace(2);
    Line(10);
    co_await WaitRead();
    SetFace(1);
    Line(11);
    Blink(2);
    co_await WaitRead();
    Unblink(2);
    Line(12);
    Blink(3);
    co_await WaitRead();
    Unblink(3);
    co_await Explain(0);
    Line(13);
    co_await WaitRead();
    ShowNarrator(false);
    Blink(4);
    co_await WaitControl("Check", "Poker");

    // Step 5: the unit stands; the speed control.
    step = 5;
    // Counted in game time, unlike the script's other pauses, since the unit is acting on the
    // board meanwhile.
    co_await engine::WaitGame(5.0);
    ShowNarrator(true);
    Line(14);
    co_await WaitRead();
    Line(15);
    co_await WaitTyped();
    Blink(5);
    co_await WaitControl("ButtonGameSpeed", "");

    // Step 6: reinforcement, missions and the main menu.
    step = 6;
    SetFace(2);
    Line(16);
    co_await WaitTyped();
    // The same call opens and closes the panel, so its state is checked first; an open panel would
    // otherwise be shut here.
    if (buttons && !buttons->GetCheckReinforce()) buttons->keyReinforce();
    // These lines are WaitRead split in two, so that the panel opens after the line is typed but
    // before the player reads on.
    waitsFor = Wait::Read;
    co_await engine::WaitUntil([this] { return nextCheck; });
    nextCheck = false;
    SetFace(1);
    Line(17);
    co_await WaitRead();
    if (buttons && buttons->GetCheckReinforce()) buttons->keyReinforce();
    co_await Explain(1);
    Line(18);
    co_await WaitTyped();
    if (buttons && !buttons->GetCheckMission()) buttons->keyMission();
    waitsFor = Wait::Read;
    co_await engine::WaitUntil([this] { return nextCheck; });
    nextCheck = false;
    Line(19);
    co_await WaitRead();
    if (buttons && buttons->GetCheckMission()) buttons->keyMission();
    SetFace(2);
    co_await Explain(2);
    SetFace(1);
    // Opens the main menu, which pauses the game; the waits that follow do not depend on game
    // time.
    if (buttons && !buttons->GetCheckOption()) buttons->KeyDownEscape();
    Line(20);
    co_await WaitRead();
    for (int k = 6; k <= 9; ++k) {
        Blink(k);
        Line(k + 15);
        co_await WaitRead();
        Unblink(k);
    }
    co_await Explain(3);
    // The menu is closed before the last highlight, which again is checked first because the call
    // toggles.
    if (buttons && buttons->GetCheckOption()) buttons->KeyDownEscape();
    Blink(10);
    Line(25);
    co_await WaitRead();
    Unblink(10);
    SetFace(2);
    Line(26);
    co_await WaitRead();
}

engine::Routine TutorialManager::Ending() {
    step = 7;
    // The script may have been stopped in the middle of a wait, so the state it left is cleared
    // here along with whatever it was showing.
    waitsFor = Wait::Time;
    ShowNarrator(false);
    for (engine::Node* n : {links.here, links.cardPointer, links.explainPanel, links.skipText, links.arrow})
        Show(n, false);
    Show(links.blackBoard, true);
    for (float a = 0.0f; a < 1.0f; a += kNarratorAlphaStep) {
        SetAlpha(links.blackBoard, a);
        co_await engine::WaitReal(kNarratorFadeStep);
    }
    SetAlpha(links.blackBoard, 1.0f);
    if (links.title) {
        links.title->SetTutorialCheck(true);
        // The speed-up was a lesson: the main game starts at the speed the player had chosen before.
        if (speedRaised) links.title->SaveSpeed(speedBefore);
    }
    co_await engine::WaitReal(1.0);
    if (links.title) links.title->SaveUserData();
    // Comes last, once the screen is black and the player's record has been updated.
    LoadingSceneManager::LoadScene(GetEngine(), "mainGame");
}

}  // namespace game
