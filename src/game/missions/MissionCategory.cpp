/*
 * Holds the per-mission state, cleared flags and gold, and mirrors it on board nodes matched by
 * mission index. Derived classes supply the conditions, keys and scores, and may override
 * Progress, which ProgressText turns into the label text. Node lists may be shorter than the
 * mission count or contain nulls; the state is kept either way.
 */
#include "game/missions/MissionCategory.h"

#include <utility>

#include "engine/Node.h"

namespace game {

MissionCategory::MissionCategory(int maxMission)
    : maxMission(maxMission),
      missionChecker(static_cast<size_t>(maxMission), false),
      baseGold(static_cast<size_t>(maxMission), 0),
      missionGold(static_cast<size_t>(maxMission), 0) {}

bool MissionCategory::Evaluated(int, const MissionView&) const {
    return true;
}

int MissionCategory::ClearedCount() const {
    int n = 0;
    for (bool c : missionChecker) n += c ? 1 : 0;
    return n;
}

void MissionCategory::SetBaseGold(int i, int gold) {
    // The base value is kept apart from the payable one so that a perk can be recomputed from it.
    // Setting it drops a perk already applied, and i must be in range.
    baseGold[static_cast<size_t>(i)] = gold;
    missionGold[static_cast<size_t>(i)] = gold;
}

void MissionCategory::SetCleared(int i) {
    if (!InRange(i)) return;
    missionChecker[static_cast<size_t>(i)] = true;
    if (engine::Node* text = TextNode(i)) {
        text->color = engine::Color::White();
        if (text->label) text->label->color = engine::Color::White();
    }
    if (engine::Node* check = i < static_cast<int>(checkImage.size()) ? checkImage[static_cast<size_t>(i)] : nullptr)
        check->SetActive(true);
}

void MissionCategory::SetPerkMissionGold(int percent) {
    // Starts from baseGold each time, so repeated calls replace the perk instead of stacking it.
    // Integer division rounds down: 150 gold at 25 percent gives 150 + 37 = 187.
    for (size_t i = 0; i < missionGold.size(); ++i) missionGold[i] = baseGold[i] + percent * baseGold[i] / 100;
    RefreshGoldText();
}

void MissionCategory::RefreshGoldText() {
    for (int i = 0; i < maxMission; ++i)
        if (engine::Node* gold = GoldNode(i); gold && gold->label) gold->label->text = std::to_string(Gold(i));
}

void MissionCategory::SetNodes(std::vector<engine::Node*> texts, std::vector<engine::Node*> golds,
                               std::vector<engine::Node*> checks) {
    textMission = std::move(texts);
    textGold = std::move(golds);
    checkImage = std::move(checks);
    // This also hides the marks of missions already cleared, and only SetCleared shows them, so
    // nodes belong in place before missions are marked.
    for (engine::Node* check : checkImage)
        if (check) check->SetActive(false);
    RefreshGoldText();
}

engine::Node* MissionCategory::TextNode(int i) const {
    return i >= 0 && i < static_cast<int>(textMission.size()) ? textMission[static_cast<size_t>(i)] : nullptr;
}

engine::Node* MissionCategory::GoldNode(int i) const {
    return i >= 0 && i < static_cast<int>(textGold.size()) ? textGold[static_cast<size_t>(i)] : nullptr;
}

MissionProgress MissionCategory::Progress(int, const MissionView&) const {
    // With need 0 the progress text is empty, so a category that does not override this shows no
    // progress labels.
    return {};
}

std::string MissionCategory::ProgressText(int i, const MissionView& view) const {
    if (!InRange(i) || IsCleared(i)) return {};
    const MissionProgress p = Progress(i, view);
    if (p.need <= 0) return {};
    return std::to_string(p.have) + "/" + std::to_string(p.need);
}

void MissionCategory::RefreshProgress(const MissionView& view) {
    for (size_t i = 0; i < textProgress.size(); ++i) {
        engine::Node* node = textProgress[i];
        if (!node || !node->label) continue;
        // Labels beyond the last mission get an empty text too, and are hidden like those of
        // cleared missions.
        std::string text = ProgressText(static_cast<int>(i), view);
        node->SetActive(!text.empty());
        if (node->label->text != text) node->label->text = std::move(text);
    }
}

}  // namespace game
