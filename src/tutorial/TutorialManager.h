#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Frames.h"
#include "engine/Routine.h"
#include "tutorial/TutorialContent.h"

namespace engine {
class Node;
}

namespace game {

class ButtonManager;
class CardManager;
class ExplainBoard;
class GameManager;
class PokerEffectManager;
class TitleState;

// Runs the scripted first game on top of the main game's own board, hand and boards: the language
// choice, the narrator typing the lines of the table "Tutorial Script", the highlights that point
// at the control the script waits for, the explanation pages, and the end that marks the tutorial
// done and starts the main game. The main game's controls answer only when the script waits for
// them, or, for the few the content names free (the in-game menu's language choice), whenever they
// can be seen; the tutorial's own controls are bound to ButtonEvent.
class TutorialManager : public engine::Behaviour {
public:
    static constexpr int kFaces = 3;
    static constexpr int kHighlights = TutorialContent::kHighlights;

    struct Links {
        engine::Node* acher = nullptr;  // the narrator
        std::array<const engine::Frame*, kFaces> acherFaces{};
        engine::Node* explainBoard = nullptr;  // the speech board
        engine::Node* typingText = nullptr;
        engine::Node* skip = nullptr;  // the read-on control
        engine::Node* skipText = nullptr;
        engine::Node* arrow = nullptr;
        engine::Node* blackBoard = nullptr;
        engine::Node* fadeOut = nullptr;
        engine::Node* language = nullptr;
        std::array<engine::Node*, kHighlights> blinkList{};
        engine::Node* here = nullptr;          // the tile marker
        engine::Node* tutorialTile = nullptr;  // the board tile the unit is summoned on
        engine::Node* cardPointer = nullptr;   // points at the card being switched
        engine::Node* explainPanel = nullptr;  // the node of the explanation board
        engine::Node* skipAsk = nullptr;       // "skip the tutorial?"
        GameManager* gameManager = nullptr;
        TitleState* title = nullptr;
        ButtonManager* buttonManager = nullptr;
        CardManager* cardManager = nullptr;
        PokerEffectManager* pokerEffects = nullptr;
    };

    TutorialManager(Links links, const TutorialContent& content);
    void SetExplainBoard(ExplainBoard* board) { detailExplain = board; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Present() override;

    // The tutorial's controls and the main-game controls it lets through, by tag and name.
    void ButtonEvent();
    // Set by the explanation board once it has been paged past its end.
    void SetExplainCheck(bool check) { explainCheck = check; }
    // The localized text of key "Tutorial Script " + order in the table tableName.
    std::string GetTableValue(int order) const;
    void PlaySound(const std::string& name);

    // What the driver shows.
    int GetStep() const { return step; }
    int GetLine() const { return line; }
    const std::string& GetShownText() const { return shownText; }
    bool GetSkipCheck() const { return skipCheck; }
    // What the script waits for, by the name the driver shows.
    const char* GetWaitsFor() const;
    const std::string& GetAwaitName() const { return awaitName; }
    const std::string& GetAwaitTag() const { return awaitTag; }
    int GetFace() const { return face; }
    bool GetSkipAsked() const { return skipAsked; }
    bool GetEnding() const { return ending; }
    const ExplainBoard* GetExplainBoard() const { return detailExplain; }
    // The explanation board has been paged past its end.
    bool GetExplainCheck() const { return explainCheck; }
    bool HighlightShown(int k) const;

private:
    // A main-game control: answers only when the script waits for it.
    void GateControl(engine::Node& control);
    bool Accepts(const engine::Node& control) const;
    bool IsFree(const engine::Node& control) const;
    void OnGameControl(engine::Node& control, const std::function<void(engine::Node&)>& original);

    void ShowNarrator(bool show);
    void SetFace(int index);
    void ArrowSetting();
    void Blink(int k);
    void Unblink(int k);
    void AskSkip(bool ask);
    void FinishTutorial();

    engine::Routine FadeIn();
    engine::Routine FadeOutAndStart();
    engine::Routine Typing(int order);
    engine::Routine ArrowBlink();
    engine::Routine BlinkEffect(int k);
    engine::Routine Script();
    engine::Routine Intro();
    engine::Routine Steps();
    engine::Routine Ending();
    // Starts typing line n, and waits.
    void Line(int order);
    engine::Routine WaitTyped();
    engine::Routine WaitRead();
    engine::Routine WaitControl(const char* name, const char* tag);
    engine::Routine Explain(int set);
    engine::Routine WaitReal(double seconds);

    Links links;
    TutorialContent content;
    ExplainBoard* detailExplain = nullptr;
    std::string tableName = "Tutorial Script";

    double typingSpeed = 0.06;
    bool skipCheck = true;   // the current line has been typed out
    bool nextCheck = false;  // the player asked to read on
    bool explainCheck = false;
    bool controlPressed = false;

    int step = -1;  // -1 language choice, 0 the opening line, 1 to 6 the steps, 7 the end
    int line = 0;
    int face = 1;
    std::string shownText;
    enum class Wait { Language, Time, Typing, Read, Control, Explain, Cards };
    Wait waitsFor = Wait::Language;
    std::string awaitName;
    std::string awaitTag;
    bool scriptStarted = false;
    bool skipAsked = false;
    bool ending = false;
    bool arrowBlinking = false;
    bool speedRaised = false;
    bool speedBefore = false;
    std::array<bool, kHighlights> blinking{};
};

}  // namespace game
