/*
 * Runs the interface settings page: hand odds, interface scale, high contrast and key bindings.
 * Start records the original layout, and later scale changes are worked out from that record.
 * Event handles a control by name: it changes a copy of the settings, saves it through the title,
 * applies it and rewrites the captions with Refresh. Rebinding takes two steps, as Event only
 * marks the action being captured and Update binds the next key pressed. BoardScale and
 * PlaceTopBar hold the layout arithmetic and touch no nodes.
 */
#include "game/interface/InterfaceSettingsBoard.h"

#include <algorithm>
#include <cmath>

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

// How far a control and everything hanging from it (a caption beside it) reach across the canvas.
void Widen(const engine::Node& node, InterfaceSettingsBoard::Span& span) {
    // World scale includes the parents' scaling; the absolute value keeps the width positive for a
    // mirrored node.
    const float half = node.size.x * std::fabs(node.WorldScale().x) * 0.5f;
    span.left = std::min(span.left, node.WorldPosition().x - half);
    span.right = std::max(span.right, node.WorldPosition().x + half);
    for (const engine::Node* child : node.Children())
        if (child) Widen(*child, span);
}

}  // namespace

InterfaceSettingsBoard::InterfaceSettingsBoard(Links newLinks) : links(std::move(newLinks)) {}

void InterfaceSettingsBoard::Start() {
    // A null board still gets an entry, so that baseScales and scaledBoards share their indexes.
    for (engine::Node* board : links.scaledBoards) baseScales.push_back(board ? board->scale : engine::Vec2{1, 1});
    if (links.topBar) {
        barPosition = links.topBar->position;
        barSize = links.topBar->size;
    }
    for (const std::vector<engine::Node*>& run : links.topBarRuns) {
        // The span starts inside out, so the first node measured sets both edges through min and
        // max.
        Span span{kCanvasW, 0.0f};
        std::vector<BarItem> items;
        for (engine::Node* node : run)
            if (node) {
                items.push_back({node, node->WorldPosition(), node->scale});
                Widen(*node, span);
            }
        // An empty run is left out of both lists, which keeps barItems[i] and barSpans[i]
        // describing the same run.
        if (items.empty()) continue;
        barItems.push_back(std::move(items));
        barSpans.push_back(span);
    }
    // The marker's own colour has to be read before ApplyContrast may replace it, or switching
    // contrast off could not bring it back.
    if (links.rangeMarker) rangeColour = links.rangeMarker->color;
    ApplyScale();
    ApplyContrast();
    Refresh();
}

void InterfaceSettingsBoard::ApplyContrast() {
    const bool on = links.title && links.title->GetInterfaceSettings().highContrast;
    GetScene().highContrastText = on;
    if (links.rangeMarker) links.rangeMarker->color = on ? kContrastRange : rangeColour;
    // The badge sizes are multiplied, not set, so this must run once per change; a second pass
    // with the same setting would grow them again. The colour above is set outright and can be
    // repeated.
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
    // A negative value means that no key is being captured; otherwise it is the HotKey's number.
    return capturing >= 0 ? KeyBindings::ActionName(static_cast<HotKey>(capturing)) : "";
}

std::string InterfaceSettingsBoard::Text(const std::string& key) const {
    // The title's lookup comes first, then the string tables; with neither, the key itself is
    // shown.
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
    // If several keys go down in one frame, only the first in the list counts.
    const std::string key = in.keysDown.front();
    const HotKey action = static_cast<HotKey>(capturing);
    // Cleared before Refresh, so the button shows its binding again instead of "...", even when
    // the key was refused.
    capturing = -1;
    // Escape gives up the binding (it keeps the settings board).
    if (key != "Escape" && KeyBindings::Current().Bind(action, key) && links.title) links.title->SaveKeyBindings();
    Refresh();
}

void InterfaceSettingsBoard::Open(bool open) {
    // Opening or closing the page drops a capture in progress, so a later key press is not taken
    // as a binding.
    capturing = -1;
    if (links.board) links.board->SetActive(open);
    // The settings board and this page replace each other, but the board returns only while
    // ButtonManager still counts it as open.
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
    // Without a title there is nowhere to keep a setting, so only opening and closing work.
    if (!links.title) return;
    InterfaceSettings s = links.title->GetInterfaceSettings();
    if (name == "HandOdds") {
        // Steps through the choices and wraps to 0 after kHandOddsNever.
        s.handOdds = (s.handOdds + 1) % (InterfaceSettings::kHandOddsNever + 1);
        Save(s);
    } else if (name == "ScaleDown" || name == "ScaleUp") {
        const int step = name == "ScaleUp" ? InterfaceSettings::kScaleStep : -InterfaceSettings::kScaleStep;
        s.interfaceScale =
            std::clamp(s.interfaceScale + step, InterfaceSettings::kScaleMin, InterfaceSettings::kScaleMax);
        // Save has to come before ApplyScale, which reads the percentage back from the title; the
        // same order holds for the contrast.
        Save(s);
        ApplyScale();
    } else if (name == "HighContrast") {
        s.highContrast = !s.highContrast;
        Save(s);
        ApplyContrast();
    } else if (name == "KeyDefaults") {
        // This name also begins with "Key", so it must be tested before the prefix branch below,
        // which would take "Defaults" for an action.
        capturing = -1;
        KeyBindings::Current().ResetToDefaults();
        links.title->SaveKeyBindings();
    } else if (name.rfind("Key", 0) == 0) {
        HotKey action{};
        // An unknown or fixed action leaves the capture state as it was.
        if (KeyBindings::FromName(name.substr(3), action) && KeyBindings::Rebindable(action))
            capturing = static_cast<int>(action);
    }
    Refresh();
}

float InterfaceSettingsBoard::BoardScale(int percent, engine::Vec2 centre, engine::Vec2 size) {
    float s = static_cast<float>(percent) / 100.0f;
    // The nearer edge limits the growth: a board 800 wide centred at 1500 has 420 to the right
    // edge, so 150 percent is cut to 840 / 800 = 1.05. A size of zero sets no limit on its axis.
    if (size.x > 0) s = std::min(s, 2.0f * std::min(centre.x, kCanvasW - centre.x) / size.x);
    if (size.y > 0) s = std::min(s, 2.0f * std::min(centre.y, kCanvasH - centre.y) / size.y);
    // A board already past an edge at its own size keeps its own size.
    return std::max(s, std::min(1.0f, static_cast<float>(percent) / 100.0f));
}

// Runs must come in order from left to right, since each gap is measured from the end of the run
// before. Overlapping runs count as having no gap.
InterfaceSettingsBoard::BarPlacement InterfaceSettingsBoard::PlaceTopBar(int percent, const std::vector<Span>& runs,
                                                                         float width) {
    BarPlacement out;
    out.scale = static_cast<float>(percent) / 100.0f;
    float widths = 0.0f, gaps = 0.0f, last = 0.0f;
    for (const Span& r : runs) {
        widths += r.right - r.left;
        gaps += std::max(0.0f, r.left - last);
        last = r.right;
    }
    if (runs.empty()) return out;
    gaps += std::max(0.0f, width - last);
    // Even with all gaps closed the runs must fit the width, which caps the scale.
    if (widths > 0.0f) out.scale = std::min(out.scale, width / widths);
    const float s = out.scale;
    if (s <= 1.0f) {  // smaller: each run shrinks about its own centre
        // A run from 100 to 500 at 0.8 keeps its centre at 300 and starts at 140.
        for (const Span& r : runs) out.lefts.push_back((r.left + r.right - (r.right - r.left) * s) * 0.5f);
        return out;
    }
    // Larger: the runs keep their order and the gaps between them (and the margins) narrow alike.
    const float give = gaps > 0.0f ? std::clamp((width - widths * s) / gaps, 0.0f, 1.0f) : 0.0f;
    float at = std::max(0.0f, runs.front().left) * give;
    for (size_t i = 0; i < runs.size(); ++i) {
        out.lefts.push_back(at);
        at += (runs[i].right - runs[i].left) * s;
        if (i + 1 < runs.size()) at += std::max(0.0f, runs[i + 1].left - runs[i].right) * give;
    }
    return out;
}

void InterfaceSettingsBoard::ApplyScale() {
    const int percent = links.title ? links.title->GetInterfaceSettings().interfaceScale : 100;
    for (size_t i = 0; i < links.scaledBoards.size() && i < baseScales.size(); ++i) {
        engine::Node* board = links.scaledBoards[i];
        if (!board) continue;
        const float s = BoardScale(percent, board->position, board->size);
        // Scaling from the recorded base keeps repeated changes from building on each other.
        board->scale = {baseScales[i].x * s, baseScales[i].y * s};
    }
    if (barItems.empty()) return;
    const BarPlacement place = PlaceTopBar(percent, barSpans, kCanvasW);
    const float s = place.scale;
    // The bar grows downwards from its top edge, the runs with it.
    const float top = barPosition.y - barSize.y * 0.5f;
    if (links.topBar) {
        links.topBar->size = {barSize.x, barSize.y * s};
        links.topBar->position = {barPosition.x, top + barSize.y * s * 0.5f};
    }
    // Reports the difference from the original height, not from the last scale: a bar 80 high
    // gives 20 at 1.25 and a negative value below 1.
    if (links.topBarGrew) links.topBarGrew(barSize.y * (s - 1.0f));
    for (size_t i = 0; i < barItems.size() && i < place.lefts.size(); ++i)
        for (const BarItem& item : barItems[i]) {
            item.node->scale = {item.scale.x * s, item.scale.y * s};
            // Offsets from the run's left edge and the bar's top are scaled alike, so the items of
            // a run keep their arrangement.
            item.node->SetWorldPosition(
                {place.lefts[i] + (item.world.x - barSpans[i].left) * s, top + (item.world.y - top) * s});
        }
}

void InterfaceSettingsBoard::Refresh() {
    // Remembering the locale lets Update rewrite the captions only when the language changes.
    if (const engine::StringTables* strings = GetEngine().services.strings) shownLocale = strings->Locale();
    const InterfaceSettings s = links.title ? links.title->GetInterfaceSettings() : InterfaceSettings{};
    static constexpr std::array<const char*, 3> kOdds{"handodds_easy", "handodds_always", "handodds_never"};
    // The setting is used directly as an index, so it must stay within the three entries of kOdds.
    SetText(links.handOddsLabel, Text("handodds_key") + ": " + Text(kOdds[static_cast<size_t>(s.handOdds)]));
    SetText(links.scaleLabel, Text("scale_key") + ": " + std::to_string(s.interfaceScale) + "%");
    SetText(links.contrastLabel, Text("contrast_key") + ": " + Text(s.highContrast ? "on_key" : "off_key"));
    SetText(links.captureLabel, capturing >= 0 ? Text("presskey_key") : Text("keys_key"));
    const KeyBindings& keys = KeyBindings::Current();
    // Keys with a word for a name ("Space", "Left") read in the player's language; letters,
    // digits and F1 to F12 stay as they are.
    const engine::StringTables* strings = GetEngine().services.strings;
    const auto keyName = [&](const std::string& key) {
        const std::string entry = "keyname_" + key;
        return strings && strings->Has(kTable, entry) ? Text(entry) : key;
    };
    for (engine::Node* button : links.keyButtons) {
        if (!button) continue;
        HotKey action{};
        // The name after its first three characters is the action, as in Event, and also completes
        // the caption's "hotkey_" entry.
        if (!KeyBindings::FromName(button->name.substr(3), action)) continue;
        const std::string shown = static_cast<int>(action) == capturing ? "..." : keys.Describe(action, keyName);
        SetText(button, Text("hotkey_" + button->name.substr(3)) + ": " + shown);
    }
}

}  // namespace game
