/*
 * Shows or hides the preview of the coming wave and fills its labels and pictures. Update asks
 * ShouldShow each frame, switches the panel only when the answer changes, and rebuilds the preview
 * through WavePreview::Of before Fill writes it to the nodes.
 */
#include "game/enemies/WavePreviewPanel.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/common/TextFill.h"
#include "game/enemies/WaveSystem.h"
#include "game/flow/GameManager.h"

namespace game {

void WavePreviewPanel::Start() {
    if (nodes.panel) nodes.panel->SetActive(false);
}

bool WavePreviewPanel::ShouldShow() const {
    if (!GM || !waves || GetScene().Name() != "mainGame") return false;
    if (GM->GetGamePlaying() || GM->GetCheckGameOver() || GM->GetCheckGameClear()) return false;
    const int index = waves->GetCurrentWave();
    // Both limits are needed: a mode may play fewer waves than the table holds, and Update uses
    // this index on the table without a further check.
    return index < waves->GetMaxWave() && index < static_cast<int>(waves->Waves().size());
}

void WavePreviewPanel::Update() {
    const bool show = ShouldShow();
    if (show != showing) {
        showing = show;
        if (nodes.panel) nodes.panel->SetActive(show);
    }
    if (!show) return;
    const engine::StringTables* strings = GetEngine().services.strings;
    const int locale = strings ? strings->Locale() : 0;
    const int index = waves->GetCurrentWave();
    // Filled again only when the wave or the language changes.
    if (index == shownIndex && locale == shownLocale) return;
    // Both remembered values start at -1, and the wave index is never negative, so the first frame
    // that shows the panel fills it.
    shownIndex = index;
    shownLocale = locale;
    preview = WavePreview::Of(waves->Waves()[static_cast<size_t>(index)], index);
    Fill();
}

void WavePreviewPanel::Fill() {
    const engine::StringTables* strings = GetEngine().services.strings;
    // Without string tables the key itself becomes the text, for example "enemy_Goblin x20".
    auto text = [strings](const char* table, const std::string& key) {
        return strings ? strings->Get(table, key) : key;
    };
    const std::string number = (preview.wave < 10 ? "0" : "") + std::to_string(preview.wave);
    if (nodes.title) nodes.title->MakeLabel().text = FillMark(text("etc", "WavePreviewTitle"), "{0}", number);
    if (nodes.boss) {
        nodes.boss->SetActive(preview.boss);
        nodes.boss->MakeLabel().text = text("etc", "WavePreviewBoss");
    }
    const engine::Resources& res = GetEngine().resources;
    for (size_t row = 0; row < kRows; ++row) {
        // WavePreview::Of adds at most two entries, which matches kRows; a row without an entry is
        // hidden.
        const bool used = row < preview.entries.size();
        if (nodes.faces[row]) nodes.faces[row]->SetActive(used);
        if (nodes.counts[row]) nodes.counts[row]->SetActive(used);
        if (!used) continue;
        const WavePreview::Entry& e = preview.entries[row];
        if (nodes.faces[row] && !e.picture.empty()) nodes.faces[row]->frame = res.First(e.picture);
        if (nodes.counts[row])
            nodes.counts[row]->MakeLabel().text = text("Dict", "enemy_" + e.kindName) + " x" + std::to_string(e.count);
    }
}

}  // namespace game
