/*
 * Pages through one set of page nodes at a time and tells TutorialManager when the player has
 * paged past the end. A page button leads to SetCount, which moves count, and SetButtonActive then
 * picks the set, greys the buttons, detects the end and redraws through ShowPage. The set in use
 * follows contentOrder, so changing that needs SetButtonActive to take effect.
 */
#include "tutorial/ExplainBoard.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "tutorial/TutorialManager.h"

namespace game {

namespace {

// A page control that cannot be used shows greyed.
void SetUsable(engine::Node* control, bool usable) {
    if (!control) return;
    control->SetInteractable(usable);
    const float grey = usable ? 1.0f : 0.45f;
    control->color = {grey, grey, grey, control->color.a};
}

}  // namespace

ExplainBoard::ExplainBoard(Links links, TutorialManager* tutorialManager)
    : links(std::move(links)), tutorialManager(tutorialManager) {
    for (engine::Node* control : {this->links.leftButton, this->links.rightButton})
        if (control && control->button) control->button->onClick = [this](engine::Node&) { SetCount(); };
}

void ExplainBoard::Start() {
    contentOrder = 0;
    SetButtonActive();
}

int ExplainBoard::GetPageTotal() const {
    return currentContents ? static_cast<int>(currentContents->size()) : 0;
}

void ExplainBoard::SetCurrentContent(int order) {
    if (order < 0 || order >= TutorialContent::kPageSets) return;
    contentOrder = order;
    count = 0;
    SetButtonActive();
}

// The pressed button is read from the scene's last activated control, so both buttons can share
// this handler. Left at page 0 changes nothing.
void ExplainBoard::SetCount() {
    engine::Node* control = GetScene().LastActivated();
    if (!control) return;
    if (tutorialManager) tutorialManager->PlaySound("Click");
    if (control == links.leftButton && count > 0)
        --count;
    else if (control == links.rightButton)
        ++count;
    SetButtonActive();
}

void ExplainBoard::SetButtonActive() {
    currentContents = &links.contents[static_cast<size_t>(contentOrder)];
    const int total = GetPageTotal();
    if (count == 0) {
        SetUsable(links.leftButton, false);
        SetUsable(links.rightButton, true);
    } else if (count != total) {
        SetUsable(links.leftButton, true);
        SetUsable(links.rightButton, true);
    } else {
        // count is zero-based, so it equals total only one step past the last page: with 3 pages,
        // the third press of the right button ends the set. Rewinding to 0 here keeps ShowPage on
        // a real page.
        if (tutorialManager) tutorialManager->SetExplainCheck(true);
        count = 0;
        SetUsable(links.leftButton, false);
    }
    ShowPage();
}

void ExplainBoard::ShowPage() {
    for (const auto& set : links.contents)
        for (size_t i = 0; i < set.size(); ++i)
            if (set[i]) set[i]->SetActive(&set == currentContents && static_cast<int>(i) == count);
    if (links.pageCount && links.pageCount->label)
        links.pageCount->label->text = std::to_string(count + 1) + " / " + std::to_string(GetPageTotal());
}

}  // namespace game
