#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "ScratchFiles.h"
#include "engine/ContentReader.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "tutorial/ExplainBoard.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialManager.h"

using namespace game;
using nlohmann::json;

namespace {

constexpr int kTiles = 40;
constexpr int kUnits = 14;

// Parsed anew on each call, so a change made for one case cannot leak into the next.
json ShippedContent() {
    std::ifstream in(DECKBOUND_CONTENT_DIR "/tutorial.json");
    return json::parse(in);
}

// Writes a tutorial file of its own and loads it.
TutorialContent LoadText(const std::string& text) {
    const std::filesystem::path path = testsupport::ScratchPath("tutorial.json");
    {
        // The inner block closes the stream, and so flushes it, before the file is read back
        // below.
        std::ofstream out(path);
        out << text;
    }
    return TutorialContent::Load(path.string(), kTiles, kUnits);
}

TEST(TutorialContentFile, TheShippedFileLoadsWithTheExchangeMakingABetterHand) {
    const TutorialContent c = LoadText(ShippedContent().dump());
    EXPECT_EQ(c.lineCount, 26);
    EXPECT_GT(c.betterRank, 0) << "the prepared exchange must make more than a high card";
    EXPECT_EQ(c.pages[0].size(), 3u);
    EXPECT_EQ(c.freeControls.size(), 4u);
}

TEST(TutorialContentFile, ABrokenFileIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* field;  // what the message must name
    };
    // The row values sit right at the limits: tile 40 is the first one past a board of 40, slot 5
    // the first past a hand of five. Faults inside a list must name the entry, faults of the list
    // as a whole only the list.
    const Case cases[] = {
        {"a tile past the board", [](json& d) { d["tile"] = kTiles; }, "tile"},
        {"a negative unit", [](json& d) { d["unit"] = -1; }, "unit"},
        {"no lines", [](json& d) { d["lines"] = 0; }, "lines"},
        {"four cards", [](json& d) { d["hand"].erase(d["hand"].begin()); }, "hand"},
        {"six cards", [](json& d) { d["hand"].push_back("QS"); }, "hand"},
        {"a card twice", [](json& d) { d["hand"][1] = d["hand"][0]; }, "hand[1]"},
        {"a card the deck lacks", [](json& d) { d["hand"][2] = "2H"; }, "hand[2]"},
        {"a card that is no text", [](json& d) { d["hand"][3] = 7; }, "hand[3]"},
        {"an exchange slot past the hand", [](json& d) { d["exchange"]["slot"] = 5; }, "exchange.slot"},
        {"an exchange card already dealt", [](json& d) { d["exchange"]["card"] = d["hand"][0]; }, "exchange.card"},
        {"no exchange", [](json& d) { d.erase("exchange"); }, "exchange"},
        {"ten highlights", [](json& d) { d["highlights"].erase(d["highlights"].begin()); }, "highlights"},
        {"a highlight without a target", [](json& d) { d["highlights"][4].erase("target"); }, "highlights[4]"},
        {"three page sets", [](json& d) { d["pages"].erase(d["pages"].begin()); }, "pages"},
        {"an empty page set", [](json& d) { d["pages"][2] = json::array(); }, "pages[2]"},
        {"a page that is no name", [](json& d) { d["pages"][1][0] = 3; }, "pages[1][0]"},
        {"a free control without a target", [](json& d) { d["freeControls"][0].erase("target"); }, "freeControls[0]"},
    };
    for (const Case& c : cases) {
        json doc = ShippedContent();
        c.breakIt(doc);
        try {
            LoadText(doc.dump());
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::ContentError& e) {
            // The field is matched together with the file name in front of it, so a message that
            // merely mentions the word elsewhere does not pass.
            EXPECT_NE(std::string(e.what()).find(std::string("tutorial.json: ") + c.field), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // An empty file, one cut off in the middle and one whose top level is a list must all end in
    // the loader's own error type, not in an exception of the JSON library.
    for (const char* text : {"", "{\"tile\": 1,", "[]"}) EXPECT_THROW(LoadText(text), engine::ContentError) << text;
}

// The explanation board over three page sets of its own (3, 2 and 1 pages) and one more.
struct Board {
    TutorialContent content;
    std::unique_ptr<TutorialManager> tutorial;
    ExplainBoard* board = nullptr;
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;
    engine::Node* count = nullptr;
    ExplainBoard::PageSets pages;
    enginetest::TestWorld world;  // last: building the scene fills the members above

    // The scene is built while the world member is being constructed. The function writes to the
    // other members through this, which works only because they are declared earlier and so
    // already exist.
    Board()
        : world([this](engine::Scene& s) {
              tutorial = std::make_unique<TutorialManager>(TutorialManager::Links{}, content);
              ExplainBoard::Links l;
              left = &s.CreateNode("LeftButton");
              left->MakeButton();
              right = &s.CreateNode("RightButton");
              right->MakeButton();
              count = &s.CreateNode("PageCount");
              count->MakeLabel();
              l.leftButton = left;
              l.rightButton = right;
              l.pageCount = count;
              // The different sizes let a test tell the sets apart by their page label, such as 1
              // / 3, 1 / 2 or 1 / 1.
              const int sizes[TutorialContent::kPageSets] = {3, 2, 1, 2};
              for (int set = 0; set < TutorialContent::kPageSets; ++set)
                  for (int p = 0; p < sizes[set]; ++p)
                      l.contents[static_cast<size_t>(set)].push_back(
                          &s.CreateNode("Page" + std::to_string(set) + "_" + std::to_string(p)));
              // The test keeps its own list of the page nodes, so it can look at their visibility
              // without asking the board.
              pages = l.contents;
              board = &s.CreateNode("ExplainBoard").AddBehaviour<ExplainBoard>(l, tutorial.get());
          }) {
        // One frame passes before a test looks, so the board has had the chance to show its first
        // page.
        world.Frames(1);
    }
    // The one page shown, as "set_page", or "" when none or more than one.
    std::string Shown() const {
        std::string shown;
        int n = 0;
        for (size_t set = 0; set < pages.size(); ++set)
            for (size_t p = 0; p < pages[set].size(); ++p)
                if (pages[set][p]->ActiveSelf()) {
                    shown = std::to_string(set) + "_" + std::to_string(p);
                    ++n;
                }
        // Two pages visible at once would be a fault of their own, so that case gives an empty
        // text instead of the last page found.
        return n == 1 ? shown : "";
    }
    // Goes through the scene as a real press would, so the result is false when the control is not
    // usable.
    bool Press(engine::Node* control) { return world.Scene().Activate(*control); }
};

TEST(ExplainBoardPaging, StopsAtTheFirstPageAndEndsPastTheLast) {
    struct Step {
        const char* press;  // "<", ">" or "" (only look)
        bool taken;
        std::string shown;
        const char* label;
        bool leftUsable;
        bool read;  // paged past the end
    };
    // The rows run in order on one board, each starting where the last one stopped. The final
    // press on page 3 of 3 does not stay there: it marks the explanation as read and returns to
    // the first page, where the left button is unusable again.
    const Step steps[] = {
        {"", true, "0_0", "1 / 3", false, false}, {"<", false, "0_0", "1 / 3", false, false},
        {">", true, "0_1", "2 / 3", true, false}, {">", true, "0_2", "3 / 3", true, false},
        {"<", true, "0_1", "2 / 3", true, false}, {">", true, "0_2", "3 / 3", true, false},
        {">", true, "0_0", "1 / 3", false, true},
    };
    Board b;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // An empty text has its terminating zero as first character, so such a row presses nothing
        // and only looks.
        if (*s.press) {
            EXPECT_EQ(b.Press(*s.press == '<' ? b.left : b.right), s.taken);
        }
        EXPECT_EQ(b.Shown(), s.shown);
        EXPECT_EQ(b.count->label->text, s.label);
        EXPECT_EQ(b.left->Interactable(), s.leftUsable);
        // The right button stays usable on the last page too, since that press is what finishes
        // the reading.
        EXPECT_TRUE(b.right->Interactable());
        EXPECT_EQ(b.tutorial->GetExplainCheck(), s.read);
    }
}

TEST(ExplainBoardPaging, EachSetPagesOnItsOwnAndAOnePageSetEndsAtTheFirstPress) {
    Board b;
    b.board->SetCurrentContent(2);
    EXPECT_EQ(b.Shown(), "2_0");
    EXPECT_EQ(b.count->label->text, "1 / 1");
    EXPECT_TRUE(b.Press(b.right));
    EXPECT_TRUE(b.tutorial->GetExplainCheck());
    // Going back to the first page of a one-page set shows the same page, so the read mark is the
    // only visible sign that the press counted.
    EXPECT_EQ(b.Shown(), "2_0");

    // Cleared by hand, so that the last check of this test speaks about set 1 alone and not about
    // the press just made.
    b.tutorial->SetExplainCheck(false);
    b.board->SetCurrentContent(1);
    EXPECT_EQ(b.Shown(), "1_0");
    EXPECT_EQ(b.count->label->text, "1 / 2");
    // A set that is not there leaves the board as it was.
    b.board->SetCurrentContent(TutorialContent::kPageSets);
    b.board->SetCurrentContent(-1);
    EXPECT_EQ(b.board->GetContentOrder(), 1);
    // Paging on from 1_0 to 1_1 shows that the refused calls kept both the set and the page. With
    // two pages in the set, this press must not count as the end.
    EXPECT_TRUE(b.Press(b.right));
    EXPECT_EQ(b.Shown(), "1_1");
    EXPECT_FALSE(b.tutorial->GetExplainCheck());
}

}  // namespace
