/*
 * Builds the achievement nodes of a scene and hands pointers to them to the manager in one Links
 * value. Every scene gets the hidden notice; only the scene named "title" also gets its two
 * records pages and history board filled. Both pages go through the same code, which lays a grid
 * of cells at the top and a row of reward boxes in what height is left, guided by a table of sizes
 * and a placing function. The manager is created last, once the links are filled, and then state
 * sections and a cheat are attached to the scene that read and drive it.
 */
#include "scenes/AchievementObjects.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Parse.h"
#include "engine/Scene.h"
#include "scenes/CanvasNodes.h"
#include "title/AchievementManager.h"
#include "title/TitleState.h"

namespace scenes {
namespace {

constexpr engine::Color kGold{1.0f, 0.85f, 0.4f, 1.0f};
constexpr int kColumns = 5;
// Five columns by five rows give the first page 25 cells, and the trial page has 5 x 2 = 10.
// GridCell does not check the row, so an index past these would land below the grid, in the reward
// row.
constexpr int kRows = 5;
constexpr int kTrialRows = 2;
// The part of the first page the 25 achievements take; the reward row has the rest.
constexpr float kGridShare = 0.8f;
constexpr float kTrialGridShare = 0.6f;

std::string Num(int i) {
    return std::to_string(i);
}

// A cell's centre in a grid of `columns` x `rows` over a box of `size` whose top is `top`.
engine::Vec2 GridCell(int index, int columns, int rows, engine::Vec2 size, float top) {
    // Positions count from the parent's centre with y growing downwards, so the left edge is
    // -size.x / 2. With 5 columns, index 7 is column 2 of row 1: x is -size.x / 2 + 2.5 * w = 0,
    // the middle, and y is top + 1.5 * h.
    const float w = size.x / static_cast<float>(columns), h = size.y / static_cast<float>(rows);
    return {-size.x / 2 + w * (static_cast<float>(index % columns) + 0.5f),
            top + h * (static_cast<float>(index / columns) + 0.5f)};
}

// A reward box: what it pays (a picture and a line) and its threshold, with the mark of being paid.
void RewardBox(engine::Scene& scene, const engine::Resources& res, engine::Node* page, const std::string& name,
               engine::Vec2 at, engine::Vec2 size, const game::AchievementReward& reward, const std::string& goal,
               engine::Node*& box, engine::Node*& mark) {
    // The box and mark are handed back through the reference parameters, which lets FillPage write
    // them straight into the link arrays.
    box = &MakeCanvasPicture(scene, name, page, at, size, res.First("title/achieve/box"));
    const engine::FrameSequence& icons = res.Frames("title/achieve/reward");
    // Picture 0 stands for a shard reward and gold reward n uses picture n + 1, so goldReward 2
    // takes picture 3. A negative goldReward means the reward pays shards. An index past the
    // sequence gives a box without a picture rather than a read out of range.
    const int iconIndex = reward.goldReward >= 0 ? 1 + reward.goldReward : 0;
    const float icon = size.y * 0.55f;
    MakeCanvasPicture(scene, name + "Icon", box, {-size.x / 2 + icon * 0.75f, 0}, {icon, icon},
                      iconIndex < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(iconIndex)] : nullptr);
    // This is 0.65 of the icon's size right of the centre. With the width of size.x - 1.6 icons,
    // the text starts 0.2 icons after the picture's right edge and ends 0.15 icons before the
    // box's.
    const float textX = icon * 0.75f - icon * 0.1f;
    MakeCanvasLabel(scene, name + "Goal", box, {textX, -size.y * 0.22f}, {size.x - icon * 1.6f, size.y * 0.4f}, "", "",
                    size.y * 0.24f, engine::TextAlign::Centre, kGold)
        .label->text = goal;
    engine::Node& what = MakeCanvasLabel(
        scene, name + "Pays", box, {textX, size.y * 0.2f}, {size.x - icon * 1.6f, size.y * 0.45f}, "Achieve",
        reward.goldReward >= 0 ? "goldshort" + Num(reward.goldReward) + "_key" : "", size.y * 0.2f);
    // A shard reward has no text key above, so its line is written directly: 30 shards show as
    // "+30".
    if (reward.goldReward < 0) what.label->text = "+" + Num(reward.shards);
    const float check = size.y * 0.42f;
    mark = &MakeCanvasPicture(scene, name + "Paid", box, {-size.x / 2 + icon * 1.2f, size.y / 2 - check * 0.6f},
                              {check, check}, res.First("title/achieve/check"));
    // The tick overlaps the picture's lower right corner, so it is sorted above the box.
    mark->sortOrder = box->sortOrder + 2;
}

// How one records page lays out its grid of achievement cells. Each cell holds a picture and
// three lines (name, progress, shards), all named after `prefix` ("Achieve3", "AchieveImage3",
// "AchieveName3", "AchieveCount3", "AchieveShard3"). `margin` sets the gaps round the picture
// and the text; the lines' heights and sizes are fractions of the cell.
struct RecordsGrid {
    const char* prefix;
    const char* icons;    // picture sequence, one picture per cell
    const char* nameKey;  // key of the name in table "Achieve", followed by the cell's number
    int rows;
    float share;  // of the page's height
    float margin;
    // The name is centred nameY of the cell's height above the middle and the progress and shard
    // line lineY below it. Heights are scaled by the cell too, but the two font sizes are passed
    // on as they stand, so they do not follow a change of page size.
    float nameY, nameHeight, nameFont;
    float lineY, lineHeight, lineFont;
};

// The values go by position in RecordsGrid's order, so a field added in the middle of the struct
// must be added at the same place here and in kTrialGrid. In a cell 100 high the name is centred
// at -17 and is 60 high; the lower line is centred at 32 and is 32 high.
constexpr RecordsGrid kAchievementGrid{
    "Achieve", "title/achieve/icon", "name", kRows, kGridShare, 8, 0.17f, 0.6f, 20, 0.32f, 0.32f, 19};
constexpr RecordsGrid kTrialGrid{
    "Trial", "title/achieve/trial", "trialname", kTrialRows, kTrialGridShare, 10, 0.18f, 0.5f, 24, 0.25f, 0.3f, 22};

// Fills the top of a records page with one cell per achievement; `images` and `counts` receive
// each cell's picture and progress line. Returns the grid's height.
float FillGrid(engine::Scene& scene, const engine::Resources& res, engine::Node* page, const RecordsGrid& g,
               const std::vector<int>& shards, std::span<engine::Node*> images, std::span<engine::Node*> counts) {
    // Example with the achievement grid on a page of 1500 x 1000: the grid is 1500 x 800, and a
    // cell is 1500 / 5 - 10 = 290 wide and 800 / 5 - 8 = 152 high. GridCell spaces by the full
    // pitch of 300 x 160, so the subtracted parts become the gaps between cells.
    const engine::Vec2 grid{page->size.x, page->size.y * g.share};
    const float top = -page->size.y / 2;
    const float m = g.margin;
    const engine::Vec2 cell{grid.x / kColumns - 10, grid.y / static_cast<float>(g.rows) - m};
    const engine::FrameSequence& icons = res.Frames(g.icons);
    const std::string prefix = g.prefix;
    // Stops at the shorter of the links and the rules, leaving links past the last rule as they
    // were. counts is not checked, so it must be at least as long as images.
    for (size_t i = 0; i < images.size() && i < shards.size(); ++i) {
        const std::string n = Num(static_cast<int>(i));
        engine::Node& box =
            MakeCanvasPicture(scene, prefix + n, page, GridCell(static_cast<int>(i), kColumns, g.rows, grid, top), cell,
                              res.First("title/achieve/cell"));
        const float icon = cell.y - 2 * m;
        images[i] = &MakeCanvasPicture(scene, prefix + "Image" + n, &box, {-cell.x / 2 + icon / 2 + m, 0}, {icon, icon},
                                       i < icons.size() ? icons[i] : nullptr);
        // The text begins one margin after the picture and ends 8 before the cell's right edge. In
        // the 290 x 152 cell the picture is 136 wide and ends at -1; the text is 130 wide, centred
        // at 72, and so runs from 7 to 137.
        const float textW = cell.x - icon - (2 * m + 8), textX = -cell.x / 2 + icon + 2 * m + textW / 2;
        MakeCanvasLabel(scene, prefix + "Name" + n, &box, {textX, -cell.y * g.nameY}, {textW, cell.y * g.nameHeight},
                        "Achieve", g.nameKey + n, g.nameFont, engine::TextAlign::Left);
        // Progress takes the left 60% of the text width and the shards the right 40%. Their
        // centres at -0.2 and +0.3 of that width make them meet without overlapping, so changing
        // one share means moving both.
        counts[i] =
            &MakeCanvasLabel(scene, prefix + "Count" + n, &box, {textX - textW * 0.2f, cell.y * g.lineY},
                             {textW * 0.6f, cell.y * g.lineHeight}, "", "", g.lineFont, engine::TextAlign::Left, kGold);
        MakeCanvasLabel(scene, prefix + "Shard" + n, &box, {textX + textW * 0.3f, cell.y * g.lineY},
                        {textW * 0.4f, cell.y * g.lineHeight}, "", "", g.lineFont, engine::TextAlign::Right,
                        {0.6f, 0.85f, 1.0f, 1})
            .label->text = "+" + Num(shards[i]);
    }
    return grid.y;
}

// Where reward box r of `count` sits in the reward row below the grid (top and height given):
// its centre and size.
using RewardPlace = std::function<std::pair<engine::Vec2, engine::Vec2>(size_t r, size_t count, float top, float h)>;

// A records page: the grid of achievement cells, then the row of rewards for reaching so many of
// them (of `total`).
void FillPage(engine::Scene& scene, const engine::Resources& res, engine::Node* page, const RecordsGrid& g,
              const std::vector<int>& shards, std::span<engine::Node*> images, std::span<engine::Node*> counts,
              const std::vector<game::AchievementReward>& rewards, const std::string& rewardPrefix, int total,
              std::span<engine::Node*> boxes, std::span<engine::Node*> marks, const RewardPlace& place) {
    const float gridH = FillGrid(scene, res, page, g, shards, images, counts);
    // The grid's returned height fixes the reward row: on a page 1000 high with a share of 0.8, it
    // starts at -500 + 800 = 300 and is 200 high.
    const float rowTop = -page->size.y / 2 + gridH;
    const float rowH = page->size.y - gridH;
    // marks is indexed alongside boxes without its own check, so it must be as long. place is told
    // the number of rewards, not of boxes, and spaces them by that.
    for (size_t r = 0; r < rewards.size() && r < boxes.size(); ++r) {
        const auto [at, size] = place(r, rewards.size(), rowTop, rowH);
        RewardBox(scene, res, page, rewardPrefix + Num(static_cast<int>(r)), at, size, rewards[r],
                  Num(rewards[r].reached) + "/" + Num(total), boxes[r], marks[r]);
    }
}

void FillFirstPage(engine::Scene& scene, const SceneContext& context, engine::Node* page,
                   game::AchievementManager::Links& l) {
    const game::AchievementContent& content = context.content->achievements;
    std::vector<int> shards;
    for (const game::AchievementRule& rule : content.achievements) shards.push_back(rule.shards);
    const float width = page->size.x;
    // The nine rewards side by side across the page.
    FillPage(scene, context.engine->resources, page, kAchievementGrid, shards, l.achieveImage, l.achieveCountText,
             content.historyRewards, "HistoryReward", game::Achievement::MAX_ACHIEVE, l.rewardBox, l.rewardMark,
             [width](size_t r, size_t count, float top, float h) {
                 // On a page 1800 wide, nine rewards get 200 each: the first is centred at -800,
                 // the last at 800, and each box is 190 wide. The spacing follows the count, so
                 // more rewards only make the boxes narrower.
                 const float w = width / static_cast<float>(count);
                 return std::pair<engine::Vec2, engine::Vec2>{
                     {-width / 2 + w * (static_cast<float>(r) + 0.5f), top + h / 2}, {w - 10, h - 12}};
             });
}

void FillSecondPage(engine::Scene& scene, const SceneContext& context, engine::Node* page,
                    game::AchievementManager::Links& l) {
    const game::AchievementContent& content = context.content->achievements;
    std::vector<int> shards;
    for (const game::TrialAchievementRule& rule : content.trials) shards.push_back(rule.shards);
    const float width = page->size.x;
    // The two rewards, each a third of the page wide, either side of the centre.
    FillPage(scene, context.engine->resources, page, kTrialGrid, shards, l.achieveImage2, l.achieveCountText2,
             content.trialRewards, "TrialReward", game::Achievement2::MAX_ACHIEVE, l.rewardBox2, l.rewardMark2,
             [width](size_t r, size_t, float top, float h) {
                 // On a page 1500 wide the boxes are 500 wide and centred at -275 and 275, leaving
                 // 50 between them. The count is ignored, so this suits two rewards only: a third
                 // would be centred at 825, beyond the page's edge at 750.
                 const float w = width / 3;
                 return std::pair<engine::Vec2, engine::Vec2>{
                     {(static_cast<float>(r) - 0.5f) * w * 1.1f, top + h * 0.55f}, {w, h * 0.7f}};
             });
}

// The history's counters on the history board, beside the high scores.
void FillHistoryBoard(engine::Scene& scene, engine::Node* board, game::AchievementManager::Links& l) {
    constexpr float kLeft = 190, kTitle = -410, kTop = -320, kLine = 74;
    MakeCanvasLabel(scene, "HistoryCountsTitle", board, {kLeft + 200, kTitle}, {620, 80}, "Achieve", "history_title",
                    50, engine::TextAlign::Centre, kGold);
    // Row i is centred at -320 + 74 * i, so row 3 is at -98. Names span x 130 to 530 and values
    // 540 to 740. textHistory must hold at least kHistoryLabels entries, as the index is not
    // checked.
    for (int i = 0; i < game::AchievementManager::kHistoryLabels; ++i) {
        const float y = kTop + kLine * static_cast<float>(i);
        MakeCanvasLabel(scene, "HistoryName" + Num(i), board, {kLeft + 140, y}, {400, 60}, "Achieve",
                        "history" + Num(i), 28, engine::TextAlign::Left);
        l.textHistory[static_cast<size_t>(i)] =
            &MakeCanvasLabel(scene, "TextHistory" + Num(i), board, {kLeft + 450, y}, {200, 60}, "", "", 30,
                             engine::TextAlign::Right, kGold);
    }
}

// The notice of an achievement reached, over everything at the top of the screen.
void MakeNotice(engine::Scene& scene, const engine::Resources& res, game::AchievementManager::Links& l) {
    engine::Node& notice =
        MakeCanvasPicture(scene, "AchieveNotice", nullptr, {960, 170}, {1100, 120}, res.First("ui/panel"));
    notice.sortOrder = 95;
    l.notice = &notice;
    // The picture and the text start empty and are passed on through the links to be filled.
    l.noticeIcon = &MakeCanvasPicture(scene, "AchieveNoticeIcon", &notice, {-480, 0}, {92, 92}, nullptr);
    l.noticeText =
        &MakeCanvasLabel(scene, "AchieveNoticeText", &notice, {60, 0}, {940, 100}, "", "", 32, engine::TextAlign::Left);
    notice.SetActive(false);
}

// The callbacks hold the manager by reference, so it must live for as long as the scene can call
// them.
void AddStateAndCheats(engine::Scene& scene, game::AchievementManager& manager) {
    const std::string section = scene.Name() == "title" ? "title" : "main";
    scene.AddStateSection(section, [&manager](nlohmann::json& s) {
        const game::UserData& u = game::TitleState::Data().user;
        nlohmann::json history = nlohmann::json::object();
        for (const game::HistoryField& f : game::HistoryRecord::Fields()) {
            // A history field is either a flag or a count, told apart by whether its flag member
            // pointer is set. Testing it first keeps the unset one from being dereferenced.
            if (f.flag)
                history[f.name] = u.history.*f.flag;
            else
                history[f.name] = u.history.*f.count;
        }
        std::vector<std::string> counts;
        for (int i = 0; i < game::Achievement::MAX_ACHIEVE; ++i) counts.push_back(manager.CountText(i));
        s["achievements"] = {{"reached", u.achieveChecker},
                             {"count", manager.GetAchieveCount()},
                             {"progress", counts},
                             {"trials", u.achieveChecker2},
                             {"trialCount", manager.GetAchieveCount2()},
                             {"rewards", u.rewardChecker},
                             {"trialRewards", u.rewardChecker2},
                             {"history", std::move(history)},
                             {"unsaved", manager.Unsaved()},
                             {"notices", manager.Notices()},
                             {"noticeCount", manager.Notices().size()}};
    });
    if (scene.Name() == "title") {
        // What the records pages and the history board show.
        scene.AddStateSection("title", [&manager](nlohmann::json& s) {
            const game::AchievementManager::Links& l = manager.GetLinks();
            // Nodes that were not built, or have no label, read as empty text, so a title scene
            // lacking a page still reports its state.
            auto text = [](const engine::Node* n) { return n && n->label ? n->label->text : std::string(); };
            nlohmann::json shown;
            shown["progress"] = text(l.achieveProgressText);
            shown["trialProgress"] = text(l.achieveProgressText2);
            for (size_t i = 0; i < l.achieveCountText.size(); ++i)
                shown["count" + std::to_string(i)] = text(l.achieveCountText[i]);
            std::vector<bool> paid, paid2, lit;
            for (const engine::Node* mark : l.rewardMark) paid.push_back(mark && mark->ActiveSelf());
            for (const engine::Node* mark : l.rewardMark2) paid2.push_back(mark && mark->ActiveSelf());
            // A picture counts as lit by the red part of its tint: 1.0 is lit, 0.5 or less is not,
            // and neither is a missing picture.
            for (const engine::Node* image : l.achieveImage) lit.push_back(image && image->color.r > 0.5f);
            shown["rewardPaid"] = paid;
            shown["trialRewardPaid"] = paid2;
            shown["lit"] = lit;
            std::vector<std::string> history;
            for (const engine::Node* n : l.textHistory) history.push_back(text(n));
            shown["history"] = history;
            // The text is given only while the notice is up, so words left over in a hidden one
            // are not reported. noticeUp tells an empty notice from none.
            shown["notice"] = l.notice && l.notice->ActiveSelf() ? text(l.noticeText) : std::string();
            shown["noticeUp"] = l.notice && l.notice->ActiveSelf();
            s["achievementsShown"] = std::move(shown);
        });
    }
    scene.AddCheat("history", [&manager](const std::vector<std::string>& args) -> std::string {
        const char* usage =
            "usage: cheat history NAME [VALUE] (an element of the history; VALUE a count or True/False)";
        if (args.empty() || args.size() > 2) return usage;
        const game::HistoryField* f = game::HistoryRecord::Find(args[0]);
        if (!f) return usage;
        // With only a name, SetElement is called without a value and the cheat returns before the
        // SaveUserData below. An empty answer means the command was accepted; a refused one
        // returns the usage line.
        if (args.size() == 1) {
            manager.SetElement(args[0]);
            return {};
        }
        if (f->flag) {
            // The words must match exactly, so "true" or "1" for a flag gives the usage line and
            // changes nothing.
            if (args[1] != "True" && args[1] != "False") return usage;
            manager.SetElement(args[0], args[1] == "True");
        } else {
            std::optional<int> n = engine::ParseInt(args[1]);
            // Zero is accepted, so a count can be reset; a negative number or text that does not
            // parse is refused before anything is set.
            if (!n || *n < 0) return usage;
            manager.SetElement(args[0], *n);
        }
        manager.SaveUserData();
        return {};
    });
}

}  // namespace

game::AchievementManager& BuildAchievementObjects(engine::Scene& scene, const SceneContext& context,
                                                  game::TitleState* title) {
    const engine::Resources& res = context.engine->resources;
    game::AchievementManager::Links l;
    // The links point at the sequences held by the engine's resources, so those must outlive the
    // manager's use of them.
    l.icons = &res.Frames("title/achieve/icon");
    l.trialIcons = &res.Frames("title/achieve/trial");
    l.rewardIcons = &res.Frames("title/achieve/reward");
    MakeNotice(scene, res, l);
    if (scene.Name() == "title") {
        // A page the scene does not have is skipped and its links stay as Links first set them,
        // which is why readers of the links check for null.
        if (engine::Node* page = scene.Find("Achieve1")) FillFirstPage(scene, context, page, l);
        if (engine::Node* page = scene.Find("Achieve2")) FillSecondPage(scene, context, page, l);
        l.achieveProgressText = scene.Find("TextAchieveProgress");
        l.achieveProgressText2 = scene.Find("TextTrialProgress");
        if (engine::Node* board = scene.Find("HistoryBoard")) FillHistoryBoard(scene, board, l);
    }
    // The manager receives the links as it is created, so any new node it should know must be
    // built and stored in l above this.
    auto& manager = scene.CreateNode("AchieveManager")
                        .AddBehaviour<game::AchievementManager>(title, &context.content->achievements, l);
    AddStateAndCheats(scene, manager);
    return manager;
}

}  // namespace scenes
