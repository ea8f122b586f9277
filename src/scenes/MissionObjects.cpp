/*
 * Connects the mission board, its alarm and the two end boards to the nodes of the layout, then
 * reports them to the driver. BuildMissionObjects finds the existing MissionManager by name, fills
 * its label slots, sets the click handlers and adds a PlayerClearScore to each end board found.
 * After that a state section writes the missions and the score in full, while a MainStatus reader
 * gives just the two score flags. Nodes are matched by names put together from a prefix and a
 * number, so a renamed node drops out without an error.
 */
#include "scenes/MissionObjects.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/flow/GameManager.h"
#include "game/missions/EndBoardAnimation.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PlayerClearScore.h"
#include "scenes/MainStatus.h"

namespace scenes {
namespace {

// A tab's index k picks its entry in both tables below, so they must keep the same order.
constexpr int kTabs = 3;
constexpr const char* kTabBoards[kTabs] = {"NormalBoard", "HardBoard", "HiddenBoard"};
// Each tab's picture when chosen; "<picture>_off" otherwise.
constexpr const char* kTabPictures[kTabs] = {"ui/mission_tab/normal", "ui/mission_tab/hard", "ui/mission_tab/hidden"};

// A node that is not found stays in the list as null, so that position i still belongs to mission
// i. With "NormalText" and 3 it looks for NormalText0, NormalText1 and NormalText2.
std::vector<engine::Node*> Numbered(const engine::Scene& scene, const std::string& prefix, int count) {
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(scene.Find(prefix + std::to_string(i)));
    return nodes;
}

// The same naming for a fixed array, whose size decides how many nodes are looked up; missing ones
// become null.
template <size_t N>
void FillNumbered(const engine::Scene& scene, const std::string& prefix, std::array<engine::Node*, N>& out) {
    for (size_t i = 0; i < N; ++i) out[i] = scene.Find(prefix + std::to_string(i));
}

// The list lengths come from the category's Max(), so the layout needs one numbered node of each
// kind per mission. The lists go in by position: text, gold, check.
void WireCategory(const engine::Scene& scene, game::MissionCategory& category, const std::string& prefix) {
    category.SetNodes(Numbered(scene, prefix + "Text", category.Max()),
                      Numbered(scene, prefix + "Gold", category.Max()),
                      Numbered(scene, prefix + "Check", category.Max()));
    category.SetProgressNodes(Numbered(scene, prefix + "Progress", category.Max()));
}

// The tab k shows its board; the tab controls show the chosen one bright.
void ShowTab(engine::Scene& scene, const engine::Resources& res, int chosen) {
    // The controls are named from 1 while k counts from 0. With chosen 1, HardBoard is shown and
    // control "2" gets ui/mission_tab/hard, while "1" and "3" get their "_off" pictures.
    for (int k = 0; k < kTabs; ++k) {
        if (engine::Node* board = scene.Find(kTabBoards[k])) board->SetActive(k == chosen);
        if (engine::Node* tab = scene.Find(std::to_string(k + 1), "Mission"))
            tab->frame = res.First(std::string(kTabPictures[k]) + (k == chosen ? "" : "_off"));
    }
}

void WireMissionBoard(engine::Scene& scene, const engine::Resources& res, game::GameManager& gm) {
    // One handler serves both the open and the fold control: it flips the board's present state,
    // so each of them can open or close it. The board is looked up at each click, and if it is
    // missing no sound plays.
    auto toggle = [&scene, &gm](engine::Node&) {
        engine::Node* board = scene.Find("MissionBoard");
        if (!board) return;
        board->SetActive(!board->ActiveSelf());
        gm.PlaySound("BoardChange");
    };
    if (engine::Node* open = scene.Find("Mission", "Mission"); open && open->button) open->button->onClick = toggle;
    if (engine::Node* fold = scene.Find("Fold", "Mission"); fold && fold->button) fold->button->onClick = toggle;
    if (engine::Node* skip = scene.Find("ButtonSkip", "Mission"); skip && skip->button)
        skip->button->onClick = [&gm](engine::Node&) { gm.SkipAlarm(); };
    // k is captured by value because the handler runs long after the loop has ended.
    for (int k = 0; k < kTabs; ++k)
        if (engine::Node* tab = scene.Find(std::to_string(k + 1), "Mission"); tab && tab->button)
            tab->button->onClick = [&scene, &res, k](engine::Node&) { ShowTab(scene, res, k); };
    // Makes the boards and the tab pictures agree before the first click.
    ShowTab(scene, res, 0);
}

// Both end boards use the same part names behind their own prefix, such as GameClearTextTotalScore
// and GameOverTextTotalScore. A label that is not found stays null.
game::PlayerClearScore::Labels EndBoardLabels(const engine::Scene& scene, const std::string& board) {
    game::PlayerClearScore::Labels l;
    auto find = [&](const std::string& part) { return scene.Find(board + part); };
    l.TextGameMode = find("TextGameMode");
    l.TextRoundClearScore = find("TextRoundClearScore");
    l.TextNormalScore = find("TextNormalScore");
    l.TextHardScore = find("TextHardScore");
    l.TextHiddenScore = find("TextHiddenScore");
    l.TextTimeScore = find("TextTimeScore");
    l.TextBonusScore = find("TextBonusScore");
    l.TextBonusRoundScore = find("TextBonusRoundScore");
    l.TextTotalScore = find("TextTotalScore");
    l.TextRedshardAmount = find("TextRedshardAmount");
    // The names count from 1 and the arrays from 0: Round[0] is the node ending in Round1,
    // TextMonsterCount[3] the one ending in MonsterCount4.
    for (size_t r = 0; r < 4; ++r) {
        l.Round[r] = find("Round" + std::to_string(r + 1));
        l.TextMonsterCount[r] = find("MonsterCount" + std::to_string(r + 1));
    }
    return l;
}

// A layout without this board is accepted: nothing is added, and WriteScore later finds no score
// object on it.
void WireEndBoard(engine::Scene& scene, const engine::Resources& res, game::GameManager& gm, const std::string& board) {
    engine::Node* root = scene.Find(board);
    if (!root) return;
    root->AddBehaviour<game::PlayerClearScore>(&gm, EndBoardLabels(scene, board));
    const std::string path = "GameComplete/" + board;
    // The animation needs both the picture node and its frames. If either is missing, the text
    // title stays visible.
    if (engine::Node* picture = scene.Find(board + "Picture"); picture && res.Has(path)) {
        picture->AddBehaviour<game::EndBoardAnimation>(res.Frames(path));
        // The drawn picture carries the board's title.
        if (engine::Node* title = scene.Find(board + "Title")) title->SetActive(false);
    }
}

// Entry i is mission i, as in Revealed, Progress and Golds below, so the lists can be read side by
// side.
nlohmann::json Flags(const game::MissionCategory& category) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < category.Max(); ++i) out.push_back(category.IsCleared(i));
    return out;
}

nlohmann::json Revealed(const game::MissionHidden& hidden) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < hidden.Max(); ++i) out.push_back(hidden.IsRevealed(i));
    return out;
}

// Takes the view from the caller, so that the normal and hard texts of one state are worked out
// from the same view.
nlohmann::json Progress(const game::MissionCategory& category, const game::MissionView& view) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < category.Max(); ++i) out.push_back(category.ProgressText(i, view));
    return out;
}

nlohmann::json Golds(const game::MissionCategory& category) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < category.Max(); ++i) out.push_back(category.Gold(i));
    return out;
}

void WriteMissions(nlohmann::json& main, const engine::Scene& scene, const game::MissionManager& m) {
    const game::MissionBoard& board = m.Board();
    const game::MissionAlarm& alarm = m.Alarm();
    nlohmann::json waiting = nlohmann::json::array();
    for (const game::MissionPair& p : board.textMissionPair) waiting.push_back({{"type", p.type}, {"name", p.name}});
    engine::Node* missionBoard = scene.Find("MissionBoard");
    const game::MissionView view = m.TakeView();
    // The chosen tab is not stored; it is read back from which board is active. ShowTab leaves one
    // of them active, and 0 is reported when none is.
    int tab = 0;
    for (int k = 0; k < kTabs; ++k)
        if (engine::Node* b = scene.Find(kTabBoards[k]); b && b->ActiveSelf()) tab = k;
    main["missions"] = {
        {"normal", Flags(m.Normal())},
        {"hard", Flags(m.Hard())},
        {"hidden", Flags(m.Hidden())},
        {"hiddenRevealed", Revealed(m.Hidden())},
        {"lucky", board.lucky},
        {"luckyPacked", board.GetLucky()},
        {"luckyText", board.luckyText},
        {"gold", {{"normal", Golds(m.Normal())}, {"hard", Golds(m.Hard())}, {"hidden", Golds(m.Hidden())}}},
        {"progress", {{"normal", Progress(m.Normal(), view)}, {"hard", Progress(m.Hard(), view)}}},
        {"tower", board.tower},
        {"bonusNum", board.bonusNum},
        {"pattern", board.numOfPattern},
        {"top", board.top},
        {"JStraight", board.JStraight},
        {"fxck", m.GetIsFxukClear()},
        {"campFire", m.GetIsCampFireClear()},
        {"boardOpen", missionBoard && missionBoard->ActiveSelf()},
        {"tab", tab},
        {"notice",
         {{"type", board.shownType},
          {"name", board.shownName},
          {"showing", alarm.checkMissionMove},
          {"moving", alarm.move},
          {"timeCount", alarm.timeCount},
          {"panelY", alarm.missionAlarm ? alarm.missionAlarm->position.y : 0.0f},
          {"waitingCount", board.textMissionPair.size()},
          {"waiting", std::move(waiting)}}},
    };
}

// The end board the state reports: the clear board while it is up, else the game-over one.
const char* ShownEndBoard(const engine::Scene& scene) {
    // "GameOver" is also the answer when neither board is up, so the caller must still test
    // whether that board is active.
    engine::Node* clear = scene.Find("GameClear");
    return clear && clear->ActiveSelf() ? "GameClear" : "GameOver";
}

void WriteScore(nlohmann::json& main, const engine::Scene& scene) {
    const char* shownName = ShownEndBoard(scene);
    engine::Node* node = scene.Find(shownName);
    const game::PlayerClearScore* s = node ? node->GetBehaviour<game::PlayerClearScore>() : nullptr;
    // Without a score object the "score" key is left out altogether.
    if (!s) return;
    // Reads what the shown board's label displays at the moment, which is reported next to the
    // numbers of the score object. A missing label gives an empty string.
    auto text = [&scene, shownName](const char* part) -> std::string {
        engine::Node* label = scene.Find(std::string(shownName) + part);
        return label && label->label ? label->label->text : std::string{};
    };
    // Here the prefix stands in front of the board's name, as in windowGameClear.
    engine::Node* window = scene.Find(std::string("window") + shownName);
    engine::Node* fold = scene.Find(node->name == "GameClear" ? "ButtonClearFold" : "ButtonOverFold");
    engine::Node* ways = scene.Find(std::string(shownName) + "Ways");
    nlohmann::json counts = nlohmann::json::array();
    nlohmann::json rows = nlohmann::json::array();
    // Runs from 1 to 4 to match the node names, so the first entry of counts and rows is round 1.
    for (int r = 1; r <= 4; ++r) {
        counts.push_back(text(("MonsterCount" + std::to_string(r)).c_str()));
        engine::Node* row = scene.Find(std::string(shownName) + "Round" + std::to_string(r));
        rows.push_back(row && row->ActiveSelf());
    }
    // An empty "board" means that no end board is up; the other fields are still written, from the
    // game-over board.
    main["score"] = {
        {"board", node->ActiveSelf() ? shownName : ""},
        {"round", s->roundScore},
        {"normal", s->normalScore},
        {"hard", s->hardScore},
        {"hidden", s->hiddenScore},
        {"time", s->timeScore},
        {"bonus", s->bonusScore},
        {"bonusRound", s->bonusRoundScore},
        {"total", s->totalScore},
        {"monsterTally", s->totalMonsterCount},
        {"counting", s->IsCounting()},
        {"countDone", s->IsCountDone()},
        {"totalShown", text("TextTotalScore")},
        {"modeText", text("TextGameMode")},
        {"redShardText", text("TextRedshardAmount")},
        {"monsterCounts", std::move(counts)},
        {"roundRows", std::move(rows)},
        {"windowShown", window && window->ActiveSelf()},
        {"foldShown", fold && fold->ActiveSelf()},
        {"waysShown", ways && ways->ActiveInHierarchy()},
    };
}

}  // namespace

void BuildMissionObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    const engine::Resources& res = context.engine->resources;
    // The node must have been created before this call. Without it the mission labels are skipped,
    // but the board's controls and the end boards are still wired.
    engine::Node* node = scene.Find("MissionManager");
    game::MissionManager* missions = node ? node->GetBehaviour<game::MissionManager>() : nullptr;
    if (missions) {
        game::MissionBoard& board = missions->Board();
        FillNumbered(scene, "TowerCount", board.textTower);
        FillNumbered(scene, "BonusNumCount", board.textBonusNum);
        FillNumbered(scene, "PatternCount", board.textPattern);
        board.textMissionType = scene.Find("TextMissionType");
        board.textMissionName = scene.Find("TextMissionName");
        WireCategory(scene, missions->Normal(), "Normal");
        WireCategory(scene, missions->Hard(), "Hard");
        WireCategory(scene, missions->Hidden(), "Hidden");
        missions->Alarm().SetPanel(scene.Find("MissionAlarm"));
    }
    WireMissionBoard(scene, res, gm);
    WireEndBoard(scene, res, gm, "GameOver");
    WireEndBoard(scene, res, gm, "GameClear");

    // missions is copied into the section and may be null; the score is written either way.
    scene.AddStateSection(
        "main",
        [&scene, missions](nlohmann::json& main) {
            if (missions) WriteMissions(main, scene, *missions);
            WriteScore(main, scene);
        },
        engine::Scene::StateDetail::Game);
    // The state's score.board and score.counting, for a player waiting for the total (the status
    // is read at every look, so the boards are found by name once).
    scene.AddReader<MainStatus>(
        [&scene, clear = engine::NodeHandle("GameClear"), over = engine::NodeHandle("GameOver")](MainStatus& s) {
            // The same choice as ShownEndBoard, made through handles; keep the two alike, or the
            // status and the "score" section could describe different boards.
            engine::Node* clearBoard = clear.Get(scene);
            engine::Node* node = clearBoard && clearBoard->ActiveSelf() ? clearBoard : over.Get(scene);
            const game::PlayerClearScore* score = node ? node->GetBehaviour<game::PlayerClearScore>() : nullptr;
            // score is null whenever node is, so testing it first also guards the call on node.
            s.scoreBoardShown = score && node->ActiveSelf();
            s.scoreCounting = score && score->IsCounting();
        });
}

}  // namespace scenes
