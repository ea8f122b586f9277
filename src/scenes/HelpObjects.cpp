/*
 * Explains whatever lies under the pointer. BuildHelpObjects puts a HelpPanel on the GameManager
 * node and gives it six sources, each a lambda that writes a title and body and returns true, or
 * returns false to decline. The managers behind the hand, reinforce and mission sources are looked
 * up once during the build, so they must already be in the scene. The lambdas keep references to
 * the scene, the content and the GameManager, which must outlive the panel.
 */
#include "scenes/HelpObjects.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/common/SuitWords.h"
#include "game/common/TextFill.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/enemies/EnemyHP.h"
#include "game/flow/GameManager.h"
#include "game/interface/HelpPanel.h"
#include "game/missions/MissionManager.h"
#include "game/poker/Card.h"
#include "game/poker/board/CardManager.h"
#include "game/towers/TowerDataViewer.h"
#include "game/towers/TowerTypes.h"
#include "game/towers/TowerWeapon.h"
#include "game/upgrades/ReinforceManager.h"

namespace scenes {
namespace {

using game::HelpText;
using game::kPatternKeys;

// The position is the pattern index: entry p goes with kPatternKeys[p] and with the units whose
// PatternIndex is p.
constexpr const char* kReinforceNames[4] = {"S_Reinforce", "D_Reinforce", "H_Reinforce", "C_Reinforce"};
// Indexed by cardNum - 6, so card number 6 reads "6" and card number 14 reads "A".
constexpr const char* kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
// The controls whose explanation is one text of the "Help" table, by their name: its first line
// is the title.
constexpr const char* kControls[] = {"Fold",        "Redraw",          "Check",     "AutoFlip",
                                     "ButtonPause", "ButtonGameSpeed", "Reinforce", "ButtonBuildTower",
                                     "PokerInfo",   "ActivePerkOpen",  "Mission",   "ButtonSetting"};

// Texts of the string tables with "{0}" ... filled in.
struct Words {
    // Not owned and may be null; Get then returns the key itself as the text.
    const engine::StringTables* strings;
    std::string Get(const char* table, const std::string& key) const {
        return strings ? strings->Get(table, key) : key;
    }
    std::string Fill(const std::string& key, std::initializer_list<std::string> values) const {
        return game::FillNumbered(Get("Help", key), values);
    }
};

std::string Number(float v) {
    return game::TowerDataViewer::Plain(v);
}

// Level 10 is told in words, the other levels as a number.
std::string RangeText(const Words& w, float range) {
    const int level = game::TowerDataViewer::RangeLevel(range);
    return level == 10 ? w.Get("etc", "UnitRangeAll") : std::to_string(level);
}

// A unit of rank r: its name, what it does, its numbers and (for the hand) where its suit is from.
HelpText UnitText(const Words& w, const game::UnitTemplate& u, int rank, float damage, float skill, float range,
                  float rate) {
    // The numbers come in apart from the template, so one text serves both a placed unit with its
    // live values and the hand preview with the template's base values.
    HelpText t;
    t.title = w.Get("Poker", "Unit" + std::to_string(rank)) + " - " +
              w.Get("etc", kPatternKeys[game::PatternIndex(u.pattern)]);
    t.body = w.Fill("UnitStats", {Number(damage), Number(skill), RangeText(w, range), Number(rate)}) + "\n" +
             w.Get("Dict", "unitinfo" + std::to_string(rank));
    return t;
}

// Walks from the node up through its parents, so a picture or label inside a button still counts
// as the button. A null node gives false, so callers need not test for it.
bool Named(const engine::Node* n, const char* name) {
    for (; n; n = n->Parent())
        if (n->name == name) return true;
    return false;
}

// Looks at the node's own name, not at its parents. "CardFace3" with the prefix "CardFace" gives
// 3; a null node, another name, the bare prefix or "CardFaceX" gives -1, which leaves 0 free as a
// real number.
int Numbered(const engine::Node* n, const std::string& prefix) {
    if (!n || n->name.rfind(prefix, 0) != 0 || n->name.size() == prefix.size()) return -1;
    const std::string rest = n->name.substr(prefix.size());
    for (char c : rest)
        if (c < '0' || c > '9') return -1;
    return std::stoi(rest);
}

}  // namespace

void BuildHelpObjects(engine::Scene& scene, const SceneContext& context, game::GameManager& gm) {
    engine::Node* panelNode = scene.Find("HelpPanel");
    if (!panelNode) return;
    const Words words{context.engine->services.strings};
    const game::UnitContent& units = context.content->units;
    const game::SpellContent& spells = context.content->spells;
    auto& panel = scene.Find("GameManager")
                      ->AddBehaviour<game::HelpPanel>(
                          game::HelpPanel::Nodes{panelNode, scene.Find("HelpTitle"), scene.Find("HelpBody")});
    // Keeps the panel's direct children from becoming the element under the pointer and hiding
    // what is being explained.
    for (size_t i = 0; engine::Node* part = panelNode->Child(i); ++i) part->raycastTarget = false;
    // What the pointer may rest on to be explained, besides the controls.
    for (const std::string& name : {std::string("PreviewFrame"), std::string("TowerPreview")})
        if (engine::Node* n = scene.Find(name)) n->raycastTarget = true;
    for (int i = 1; i <= 5; ++i)
        if (engine::Node* n = scene.Find("CardFace" + std::to_string(i))) n->raycastTarget = true;
    for (int i = 0; i < 16; ++i)
        for (const char* prefix : {"NormalText", "HardText"})
            if (engine::Node* n = scene.Find(prefix + std::to_string(i))) n->raycastTarget = true;

    // The field: a unit, then an enemy, under the pointer.
    panel.AddSource("field", [&scene, words, &units](engine::Node* element, engine::Vec2 screen, HelpText& out) {
        // An interface element covers the field, so a unit or enemy behind it is not explained.
        if (element) return false;
        const engine::Vec2 world = scene.camera.ScreenToWorld(screen);
        // A unit index outside the content's list would read past its end, so such a tower is
        // passed over and the enemies are tried.
        if (engine::Node* n = scene.PickWorld(world, "Tower"))
            if (const game::TowerWeapon* t = n->GetBehaviour<game::TowerWeapon>();
                t && t->unitIndex >= 0 && t->unitIndex < static_cast<int>(units.units.size())) {
                out = UnitText(words, units.units[static_cast<size_t>(t->unitIndex)], t->unitIndex, t->Damage(),
                               t->SkillDamage(), t->Range(), t->Rate());
                return true;
            }
        // Looked up at each call, unlike the managers of the hand, reinforce and mission sources.
        engine::Node* side = scene.Find("EnemyManager");
        const game::EnemyAdapter* list = side ? side->GetBehaviour<game::EnemyAdapter>() : nullptr;
        if (!list) return false;
        for (const game::Enemy* e : list->EnemyList()) {
            const engine::Node& node = e->GetNode();
            const engine::Vec2 d = e->Position() - world;
            const game::EnemyHP* hp = node.GetBehaviour<game::EnemyHP>();
            // The text shows the HP rounded down, so an enemy with 0.6 HP left would read as 0; it
            // is skipped like one that is gone.
            if (e->IsGone() || !hp || hp->CurrentHP() < 1.0f) continue;
            // The pointer must lie within half the node's size of the enemy's position on both
            // axes: a node 40 wide at x 100 answers from 80 to 120. Where enemies overlap, the
            // first in the list wins.
            if (std::abs(d.x) > node.size.x * 0.5f || std::abs(d.y) > node.size.y * 0.5f) continue;
            out.title = words.Get("Dict", "enemy_" + e->GetKindName());
            out.body = words.Fill("EnemyStats",
                                  {Number(std::floor(hp->CurrentHP())), Number(hp->MaxHP()), Number(hp->Armor())}) +
                       "\n" + words.Get("Dict", "enemyinfo_" + e->GetKindName());
            return true;
        }
        return false;
    });

    // The hand board: the unit preview and the cards.
    auto* cards = scene.Find("CardManager") ? scene.Find("CardManager")->GetBehaviour<game::CardManager>() : nullptr;
    panel.AddSource("hand", [cards, words, &units](engine::Node* element, engine::Vec2, HelpText& out) {
        if (!cards || !element) return false;
        if (Named(element, "PreviewFrame")) {
            // The deck result serves directly as the index of the unit, so it is checked against
            // the list first.
            const int rank = cards->GetDeckResult();
            if (rank < 0 || rank >= static_cast<int>(units.units.size())) return false;
            const game::UnitTemplate& u = units.units[static_cast<size_t>(rank)];
            out = UnitText(words, u, rank, static_cast<float>(u.attackDamage), static_cast<float>(u.skillDamage),
                           u.attackRange, u.attackRate);
            out.body +=
                "\n" + words.Fill("SuitFromRank", {words.Get("etc", kPatternKeys[game::PatternIndex(u.pattern)])});
            return true;
        }
        // Card faces count from 1 and the hand from 0, so CardFace1 is slot 0. A node that is no
        // card face gives -1 - 1 = -2, which the slot < 0 test turns away.
        const int slot = Numbered(element, "CardFace") - 1;
        const auto& hand = cards->GetMyDeck();
        if (slot < 0 || slot >= static_cast<int>(hand.size()) || !hand[static_cast<size_t>(slot)] ||
            !hand[static_cast<size_t>(slot)]->IsRealCard())
            return false;
        const game::Card& card = *hand[static_cast<size_t>(slot)];
        // Card number 12 becomes rank 6, "Q"; numbers outside 6 to 14 print "?". The mask on the
        // suit keeps its index within 0 to 3.
        const int rank = card.cardNum - 6;
        // Card suits run the other way round: 0 club, 1 heart, 2 diamond, 3 spade.
        out.title = words.Get("etc", kPatternKeys[3 - (card.cardType & 3)]) + " " +
                    (rank >= 0 && rank < 9 ? kRanks[rank] : "?");
        out.body = words.Fill("CardBody", {std::to_string(cards->GetRerollAmount()[static_cast<size_t>(slot)])});
        return true;
    });

    // The reinforce buttons: the level, and what a level gives to which units.
    engine::Node* reinforceNode = scene.Find("ReinforceManager");
    auto* reinforce = reinforceNode ? reinforceNode->GetBehaviour<game::ReinforceManager>() : nullptr;
    panel.AddSource("reinforce", [reinforce, words, &units](engine::Node* element, engine::Vec2, HelpText& out) {
        for (int p = 0; p < 4; ++p) {
            if (!Named(element, kReinforceNames[p])) continue;
            const std::string suit = words.Get("etc", kPatternKeys[p]);
            out.title =
                words.Fill("ReinforceTitle", {suit, std::to_string(reinforce ? reinforce->GetReinforceAmount(p) : 0)});
            out.body = words.Fill("ReinforceBody", {suit});
            // One line for each unit of this suit, attack gain first: gains of 5 and 8 end the
            // line with "+5 / +8".
            for (size_t r = 0; r < units.units.size(); ++r)
                if (game::PatternIndex(units.units[r].pattern) == p)
                    out.body += "\n" + words.Get("Poker", "Unit" + std::to_string(r)) + " +" +
                                std::to_string(units.units[r].attackReinforceAmount) + " / +" +
                                std::to_string(units.units[r].skillReinforceAmount);
            return true;
        }
        return false;
    });

    // The spell slots: the spell's description and its real cost.
    panel.AddSource("spell", [&gm, words, &spells](engine::Node* element, engine::Vec2, HelpText& out) {
        const int slot = Numbered(element, "ActivePerk");
        if (slot < 0 || slot >= 5) return false;
        const int value = gm.GetActivePerks()[static_cast<size_t>(slot)];
        // The same value picks the text keys, the name and the spell's entry, so anything outside
        // 1 to 10 is declined before it is used as an index.
        if (value <= 0 || value >= 11) return false;
        out.title = words.Get("SpellName", "SpellName" + std::to_string(value));
        const std::string name = game::SpellContent::kNames[static_cast<size_t>(value)];
        out.body = words.Get("SpellInfo", "SpellInfo" + std::to_string(value)) + "\n" +
                   (name == "Execution"
                        ? words.Get("Help", "SpellCostLife")
                        : words.Fill("SpellCost", {std::to_string(spells.spells[static_cast<size_t>(value)].cost)}));
        return true;
    });

    // The missions: the line itself, its pay and how far it is.
    engine::Node* missionNode = scene.Find("MissionManager");
    auto* missions = missionNode ? missionNode->GetBehaviour<game::MissionManager>() : nullptr;
    panel.AddSource("mission", [missions, words](engine::Node* element, engine::Vec2, HelpText& out) {
        if (!missions || !element) return false;
        const game::MissionCategory* category = nullptr;
        int i = Numbered(element, "NormalText");
        // The normal lines are tried first, then i is read again with the other prefix, so i and
        // category belong together from here on.
        if (i >= 0) category = &missions->Normal();
        if (!category && (i = Numbered(element, "HardText")) >= 0) category = &missions->Hard();
        // A line's number may exceed what its category holds, and the label is needed because its
        // text opens the body.
        if (!category || i >= category->Max() || !element->label) return false;
        out.title = words.Get(category->NameTable(i).c_str(), category->NameKey(i));
        out.body = element->label->text + "\n" +
                   words.Fill("MissionPay", {std::to_string(category->Gold(i)), std::to_string(category->Score(i))});
        const std::string progress = category->ProgressText(i, missions->TakeView());
        if (!progress.empty()) out.body += "\n" + words.Fill("MissionProgress", {progress});
        return true;
    });

    // The controls with a text of their own.
    panel.AddSource("control", [words](engine::Node* element, engine::Vec2, HelpText& out) {
        // The element's own name must match; its parents are not tried, as they are with Named.
        for (const char* name : kControls) {
            if (!element || element->name != name) continue;
            const std::string text = words.Get("Help", name);
            // Splits at the first line break. Without one, substr takes the whole text as the
            // title and the body stays empty.
            const size_t line = text.find('\n');
            out.title = text.substr(0, line);
            out.body = line == std::string::npos ? std::string() : text.substr(line + 1);
            return true;
        }
        return false;
    });

    // The first 12 bytes of the note are the mark searched for in the body. The search compares
    // bytes, so cutting through a multi-byte character does no harm, but a placeholder within
    // those bytes would keep the mark from matching the filled text.
    const std::string suitNote = words.Fill("SuitFromRank", {}).substr(0, 12);
    scene.AddStateSection("main", [&panel, suitNote](nlohmann::json& main) {
        main["help"] = {{"shown", panel.Shown()},
                        {"kind", panel.Shown() ? panel.Kind() : std::string()},
                        {"title", panel.Shown() ? panel.Text().title : std::string()},
                        {"body", panel.Shown() ? panel.Text().body : std::string()},
                        // The hand's unit says where its suit comes from.
                        {"suitNote", panel.Shown() && panel.Text().body.find(suitNote) != std::string::npos},
                        {"lookups", panel.Lookups()}};
    });
}

}  // namespace scenes
