#include "game/interface/InterfaceSettingsBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/common/SuitBadge.h"
#include "game/interface/ButtonManager.h"
#include "title/TitleState.h"

namespace game {
namespace {

constexpr float kCanvasW = 1920.0f;
constexpr float kCanvasH = 1080.0f;
constexpr const char* kTable = "Setting";
// The range circle in high contrast: bright yellow and nearly solid.
constexpr engine::Color kContrastRange{1.0f, 0.95f, 0.2f, 0.95f};

void SetText(engine::Node* node, const std::string& text) {
    if (node && node->label) node->label->text = text;
}

}  // namespace

InterfaceSettingsBoard::InterfaceSettingsBoard(Links newLinks) : links(std::move(newLinks)) {}

void InterfaceSettingsBoard::Start() {
    for (engine::Node* board : links.scaledBoards) baseScales.push_back(board ? board->scale : engine::Vec2{1, 1});
    if (links.rangeMarker) rangeColour = links.rangeMarker->color;
    ApplyScale();
    ApplyContrast();
    Refresh();
}

void InterfaceSettingsBoard::ApplyContrast() {
    const bool on = links.title && links.title->GetInterfaceSettings().highContrast;
    GetScene().highContrastText = on;
    if (links.rangeMarker) links.rangeMarker->color = on ? kContrastRange : rangeColour;
    if (on == contrastShown) return;
    // Units already standing grow or shrink their suit badges.
    const float factor = on ? kSuitBadgeContrastGrowth : 1.0f / kSuitBadgeContrastGrowth;
    for (const auto& node : GetScene().Nodes())
        if (node->name == kSuitBadgeName && !node->Destroyed())
            node->size = {node->size.x * factor, node->size.y * factor};
    contrastShown = on;
}

bool InterfaceSettingsBoard::IsOpen() const {
    return links.board && links.board->ActiveSelf();
}

std::string InterfaceSettingsBoard::CapturingAction() const {
    return capturing >= 0 ? KeyBindings::ActionName(static_cast<HotKey>(capturing)) : "";
}

std::string InterfaceSettingsBoard::Text(const std::string& key) const {
    if (links.title) return links.title->UpdateString(kTable, key);
    const engine::StringTables* strings = GetEngine().services.strings;
    return strings ? strings->Get(kTable, key) : key;
}

void InterfaceSettingsBoard::Update() {
    // The settings board closed under this page (its key or its close control): the page goes too.
    if (IsOpen() && links.buttons && !links.buttons->GetCheckOption()) Open(false);
    const engine::StringTables* strings = GetEngine().services.strings;
    if (strings && strings->Locale() != shownLocale) Refresh();
    if (capturing < 0) return;
    const engine::Input& in = GetEngine().input;
    if (in.keysDown.empty()) return;
    const std::string key = in.keysDown.front();
    const HotKey action = static_cast<HotKey>(capturing);
    capturing = -1;
    // Escape gives up the binding (it keeps the settings board).
    if (key != "Escape" && KeyBindings::Current().Bind(action, key) && links.title) links.title->SaveKeyBindings();
    Refresh();
}

void InterfaceSettingsBoard::Open(bool open) {
    capturing = -1;
    if (links.board) links.board->SetActive(open);
    if (links.settingBoard) links.settingBoard->SetActive(!open && links.buttons && links.buttons->GetCheckOption());
    if (open) Refresh();
}

void InterfaceSettingsBoard::Save(const InterfaceSettings& settings) {
    if (links.title) links.title->SaveInterfaceSettings(settings);
}

void InterfaceSettingsBoard::Event(const std::string& name) {
    if (name == "AccessSetting") {
        Open(true);
        return;
    }
    if (name == "AccessBack") {
        Open(false);
        return;
    }
    if (!links.title) return;
    InterfaceSettings s = links.title->GetInterfaceSettings();
    if (name == "HandOdds") {
        s.handOdds = (s.handOdds + 1) % (InterfaceSettings::kHandOddsNever + 1);
        Save(s);
    } else if (name == "ScaleDown" || name == "ScaleUp") {
        const int step = name == "ScaleUp" ? InterfaceSettings::kScaleStep : -InterfaceSettings::kScaleStep;
        s.interfaceScale =
            std::clamp(s.interfaceScale + step, InterfaceSettings::kScaleMin, InterfaceSettings::kScaleMax);
        Save(s);
        ApplyScale();
    } else if (name == "HighContrast") {
        s.highContrast = !s.highContrast;
        Save(s);
        ApplyContrast();
    } else if (name == "KeyDefaults") {
        capturing = -1;
        KeyBindings::Current().ResetToDefaults();
        links.title->SaveKeyBindings();
    } else if (name.rfind("Key", 0) == 0) {
        HotKey action{};
        if (KeyBindings::FromName(name.substr(3), action) && KeyBindings::Rebindable(action))
            capturing = static_cast<int>(action);
    }
    Refresh();
}

float InterfaceSettingsBoard::BoardScale(int percent, engine::Vec2 centre, engine::Vec2 size) {
    float s = static_cast<float>(percent) / 100.0f;
    if (size.x > 0) s = std::min(s, 2.0f * std::min(centre.x, kCanvasW - centre.x) / size.x);
    if (size.y > 0) s = std::min(s, 2.0f * std::min(centre.y, kCanvasH - centre.y) / size.y);
    // A board already past an edge at its own size keeps its own size.
    return std::max(s, std::min(1.0f, static_cast<float>(percent) / 100.0f));
}

void InterfaceSettingsBoard::ApplyScale() {
    const int percent = links.title ? links.title->GetInterfaceSettings().interfaceScale : 100;
    for (size_t i = 0; i < links.scaledBoards.size() && i < baseScales.size(); ++i) {
        engine::Node* board = links.scaledBoards[i];
        if (!board) continue;
        const float s = BoardScale(percent, board->position, board->size);
        board->scale = {baseScales[i].x * s, baseScales[i].y * s};
    }
}

void InterfaceSettingsBoard::Refresh() {
    if (const engine::StringTables* strings = GetEngine().services.strings) shownLocale = strings->Locale();
    const InterfaceSettings s = links.title ? links.title->GetInterfaceSettings() : InterfaceSettings{};
    static constexpr std::array<const char*, 3> kOdds{"handodds_easy", "handodds_always", "handodds_never"};
    SetText(links.handOddsLabel, Text("handodds_key") + ": " + Text(kOdds[static_cast<size_t>(s.handOdds)]));
    SetText(links.scaleLabel, Text("scale_key") + ": " + std::to_string(s.interfaceScale) + "%");
    SetText(links.contrastLabel, Text("contrast_key") + ": " + Text(s.highContrast ? "on_key" : "off_key"));
    SetText(links.captureLabel, capturing >= 0 ? Text("presskey_key") : Text("keys_key"));
    const KeyBindings& keys = KeyBindings::Current();
    for (engine::Node* button : links.keyButtons) {
        if (!button) continue;
        HotKey action{};
        if (!KeyBindings::FromName(button->name.substr(3), action)) continue;
        const std::string shown = static_cast<int>(action) == capturing ? "..." : keys.Describe(action);
        SetText(button, Text("hotkey_" + button->name.substr(3)) + ": " + shown);
    }
}

}  // namespace game
