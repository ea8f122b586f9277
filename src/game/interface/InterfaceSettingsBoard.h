#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/common/KeyBindings.h"

namespace engine {
class Node;
}

namespace game {

class ButtonManager;
class TitleState;

// The settings page for how the interface helps and is shown: the hand-odds helper, the size of
// boards and texts, the high-contrast field and the hot keys. Its controls carry the tag "Access":
//   "AccessSetting" (on the settings board) opens it, "AccessBack" returns to the settings board,
//   "HandOdds" cycles easy mode only / always / never, "ScaleDown" and "ScaleUp" change the size by
//   25 % steps from 75 % to 150 %, "HighContrast" toggles, "Key" + an action name waits for the next
//   key and binds it, "KeyDefaults" puts every hot key back.
// Every change is stored with the user data at once.
class InterfaceSettingsBoard : public engine::Behaviour {
public:
    struct Links {
        TitleState* title = nullptr;
        ButtonManager* buttons = nullptr;
        engine::Node* board = nullptr;
        engine::Node* settingBoard = nullptr;
        engine::Node* handOddsLabel = nullptr;
        engine::Node* scaleLabel = nullptr;
        engine::Node* contrastLabel = nullptr;
        engine::Node* captureLabel = nullptr;
        std::vector<engine::Node*> keyButtons;  // named "Key" + action name
        // The boards that follow the interface size, each scaled about its own centre and never
        // past the canvas's edges.
        std::vector<engine::Node*> scaledBoards;
        // The top bar and the runs of controls along it, left to right (a life icon with its
        // digits, the speed control with its caption...): each run grows about its own place and
        // the gaps between runs give way, so the bar's contents stay on the canvas.
        engine::Node* topBar = nullptr;
        std::vector<std::vector<engine::Node*>> topBarRuns;
        // Told how much lower the top bar's bottom edge sits than at full size (the notices that
        // slide in under the bar come down as far).
        std::function<void(float)> topBarGrew;
        // The range circle shown around a held unit.
        engine::Node* rangeMarker = nullptr;
    };

    explicit InterfaceSettingsBoard(Links links);

    void Start() override;
    void Update() override;

    void Event(const std::string& name);
    bool IsOpen() const;
    // Waiting for the key to bind (the action being bound), none otherwise.
    bool Capturing() const { return capturing >= 0; }
    std::string CapturingAction() const;

    // The size a board of that rect gets at the interface scale: the setting, less where the
    // board would leave the canvas.
    static float BoardScale(int percent, engine::Vec2 centre, engine::Vec2 size);
    // Where the runs of the top bar go at the interface scale: one scale for them all and each
    // run's new left edge. The runs are given left to right by their extent at full size on a bar
    // `width` wide; they never overlap and never leave the bar (the scale gives way when even
    // gapless runs would not fit).
    struct Span {
        float left = 0.0f;
        float right = 0.0f;
    };
    struct BarPlacement {
        float scale = 1.0f;
        std::vector<float> lefts;
    };
    static BarPlacement PlaceTopBar(int percent, const std::vector<Span>& runs, float width);
    // Applies the stored interface scale to the boards and the top bar.
    void ApplyScale();
    // Applies the high-contrast setting: solid texts, a bright range circle, larger suit badges.
    void ApplyContrast();

private:
    void Open(bool open);
    void Refresh();
    void Save(const struct InterfaceSettings& settings);
    std::string Text(const std::string& key) const;

    Links links;
    int capturing = -1;
    int shownLocale = -1;
    std::vector<engine::Vec2> baseScales;
    struct BarItem {
        engine::Node* node;
        engine::Vec2 world;  // centre on the canvas at full size
        engine::Vec2 scale;
    };
    std::vector<std::vector<BarItem>> barItems;
    std::vector<Span> barSpans;
    engine::Vec2 barPosition, barSize;
    engine::Color rangeColour{1, 1, 1, 1};
    bool contrastShown = false;
};

}  // namespace game
