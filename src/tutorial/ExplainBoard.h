#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "tutorial/TutorialContent.h"

namespace engine {
class Node;
}

namespace game {

class TutorialManager;

// The paged explanation board of the tutorial: one page of the page set in use at a time, moved
// with its "LeftButton" and "RightButton"; paging past the last page ends the explanation.
class ExplainBoard : public engine::Behaviour {
public:
    using PageSets = std::array<std::vector<engine::Node*>, TutorialContent::kPageSets>;

    struct Links {
        engine::Node* leftButton = nullptr;
        engine::Node* rightButton = nullptr;
        // A label showing "page / pages".
        engine::Node* pageCount = nullptr;
        PageSets contents;
    };

    ExplainBoard(Links links, TutorialManager* tutorialManager);

    void Start() override;

    // The page controls: "LeftButton" goes back a page, "RightButton" on; then the end is checked.
    void SetCount();
    // Makes the page set of contentOrder the one in use, shows only page count and sets which page
    // controls can be used; paged past the last page, the explanation is over and count is 0 again.
    void SetButtonActive();
    void SetCurrentContent(int order);

    int GetCount() const { return count; }
    int GetContentOrder() const { return contentOrder; }
    int GetPageTotal() const;

private:
    void ShowPage();

    Links links;
    TutorialManager* tutorialManager = nullptr;
    const std::vector<engine::Node*>* currentContents = nullptr;
    int count = 0;
    int contentOrder = 0;
};

}  // namespace game
