/*
 * Maps the local user and shop save documents to flat cloud leaves and back. Uploading walks the
 * parsed documents and emits a path and text for each element it finds. Restoring is driven by one
 * static table, which supplies the paths to read, grouped into steps, and later tells the staging
 * how to check each received value and where to put it. Staging edits parsed copies and returns
 * new text, so the caller's documents stay as they were whether it succeeds or fails.
 */
#include "persistence/CloudLeaves.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "game/common/KeyBindings.h"
#include "persistence/LastingData.h"
#include "persistence/SaveFile.h"

namespace game {
namespace {

constexpr const char* kUserTree = "SaveUserData";
constexpr const char* kShopTree = "SaveShopData";

constexpr const char* kInterfaceGroup = "interfaceInfo";

enum class Kind { Int, Bool, Float, Text };

// One leaf the restore reads: where it sits in the tree and in the local document. Interface
// leaves came later than the rest: a backup may lack all of them, so they are read in a step of
// their own and never count towards the values a restore needs.
struct RestoreLeaf {
    // The full key in the backup, such as "SaveUserData/gameMode/Sound".
    std::string path;
    bool shop = false;
    // The group in the local document. It differs from the group in the path for Shard, which is
    // filed under achieveInfo in the backup but lives in achieveBoardInfo locally.
    std::string localGroup;
    std::string name;
    Kind kind = Kind::Int;
    // Inclusive bounds, checked for Int leaves only; the defaults let every int through.
    int low = INT_MIN;
    int high = INT_MAX;
    bool interfaceLeaf = false;  // an interface setting, read in the restore's last step
    bool counted = true;         // towards the values a restore needs
};

// The members of kBoardLeaves that hold True or False. A board name missing here is treated as an
// Int in the restore table, and its True or False text would then be refused.
const char* const kBoardFlags[] = {"S1", "A0", "A1",     "A3",    "A5",  "B1",
                                   "B5", "D4", "Goblin", "Slime", "Orc", "Skeleton"};
// The board leaves in file order: S1, S3, the flags, the bosses, then the counters.
const char* const kBoardLeaves[] = {"S1",     "S3",     "A0",      "A1",    "A3",   "A5",       "B1",
                                    "B5",     "D4",     "Goblin",  "Slime", "Orc",  "Skeleton", "hell",
                                    "summon", "failed", "achieve", "hard",  "easy", "killBoss", "killMonster"};
// Counters that only grow with play: a local value above the backup's is play the backup lacks.
const char* const kPlayCounters[] = {"S3", "hell", "summon", "failed", "hard", "easy", "killBoss", "killMonster"};
// The thirteen score elements. Staging takes them all or none, so a name added here also becomes a
// condition for restoring the others.
const char* const kScores[] = {"NormalScore", "HardScore",   "HellScore",   "Trial1Score", "Trial2Score",
                               "Trial3Score", "Trial4Score", "Trial5Score", "Trial6Score", "Trial7Score",
                               "Trial8Score", "Trial9Score", "Trial10Score"};

bool IsBoardFlag(std::string_view name) {
    for (const char* flag : kBoardFlags)
        if (name == flag) return true;
    return false;
}

std::string Path(const char* tree, const std::string& group, const std::string& name) {
    return std::string(tree) + "/" + group + "/" + name;
}

// The interface settings' element names in file order: the odds setting, size, contrast, then
// one key element per action (only those the player changed are in a file).
std::vector<std::string> InterfaceNames() {
    std::vector<std::string> names = {"HandOdds", "InterfaceScale", "HighContrast"};
    for (int i = 0; i < KeyBindings::kActionCount; ++i)
        names.push_back(std::string("Key") + KeyBindings::ActionName(static_cast<HotKey>(i)));
    return names;
}

// Built on the first call and then shared, so references to it stay valid. The counted leaves add
// up to kRestoreLeafCount: 1 red shard, 4 checkers, Shard, 21 board leaves, 11 perks and 28 game
// mode leaves make 66. Adding or dropping a leaf here means changing that constant too.
const std::vector<RestoreLeaf>& RestoreTable() {
    static const std::vector<RestoreLeaf> table = [] {
        std::vector<RestoreLeaf> leaves;
        auto add = [&](const char* tree, const std::string& group, const std::string& localGroup,
                       const std::string& name, Kind kind) {
            leaves.push_back({Path(tree, group, name), tree == kShopTree, localGroup, name, kind});
        };
        add(kShopTree, "shopInfo", "shopInfo", "redShard", Kind::Int);
        for (const char* name : {"AchieveChecker", "RewardChecker", "AchieveChecker2", "RewardChecker2"})
            add(kUserTree, "achieveInfo", "achieveInfo", name, Kind::Int);
        add(kUserTree, "achieveInfo", "achieveBoardInfo", "Shard", Kind::Int);
        for (const char* name : kBoardLeaves)
            add(kUserTree, "achieveBoardInfo", "achieveBoardInfo", name, IsBoardFlag(name) ? Kind::Bool : Kind::Int);
        for (int i = 0; i <= 10; ++i) add(kUserTree, "perksInfo", "perksInfo", "P" + std::to_string(i), Kind::Int);
        add(kUserTree, "gameMode", "gameMode", "GameModeChecker", Kind::Int);
        add(kUserTree, "gameMode", "gameMode", "Tutorial", Kind::Bool);
        add(kUserTree, "gameMode", "gameMode", "Sound", Kind::Float);
        add(kUserTree, "gameMode", "gameMode", "Music", Kind::Float);
        add(kUserTree, "gameMode", "gameMode", "GameSpeed", Kind::Bool);
        add(kUserTree, "gameMode", "gameMode", "AutoFlip", Kind::Bool);
        for (const char* name : kScores) add(kUserTree, "gameMode", "gameMode", name, Kind::Int);
        add(kUserTree, "gameMode", "gameMode", "Language", Kind::Int);
        for (int j = 0; j < 8; ++j)
            add(kUserTree, "gameMode", "gameMode", "HiddenClearList" + std::to_string(j), Kind::Bool);
        for (const std::string& name : InterfaceNames()) {
            add(kUserTree, kInterfaceGroup, kInterfaceGroup, name, Kind::Text);
            // The reference is to the leaf just pushed and must not be used after the next add,
            // which may move the vector's storage.
            RestoreLeaf& leaf = leaves.back();
            leaf.interfaceLeaf = true;
            leaf.counted = false;
            // The remaining names are the key elements, which stay Text.
            if (name == "HandOdds") {
                leaf.kind = Kind::Int;
                leaf.low = InterfaceSettings::kHandOddsEasy;
                leaf.high = InterfaceSettings::kHandOddsNever;
            } else if (name == "InterfaceScale") {
                leaf.kind = Kind::Int;
                leaf.low = InterfaceSettings::kScaleMin;
                leaf.high = InterfaceSettings::kScaleMax;
            } else if (name == "HighContrast") {
                leaf.kind = Kind::Bool;
            }
        }
        return leaves;
    }();
    return table;
}

// Decides whether a received text may be stored for its leaf. Staging parses accepted Int values
// again without checking the result, and relies on this having passed.
bool WellFormed(const RestoreLeaf& leaf, const std::string& text) {
    switch (leaf.kind) {
        case Kind::Int: {
            std::optional<int> value = SaveFile::ParseInt(text);
            return value && *value >= leaf.low && *value <= leaf.high;
        }
        case Kind::Bool:
            return text == "True" || text == "False";
        case Kind::Float: {
            if (text.empty() || text.size() > 32) return false;
            char* end = nullptr;
            double value = std::strtod(text.c_str(), &end);
            // The whole text must be consumed and the number finite, so "0.5x", "inf" and "nan"
            // are refused.
            return end == text.c_str() + text.size() && std::isfinite(value);
        }
        case Kind::Text: {
            // Key names joined by blanks: short printable text.
            if (text.empty() || text.size() > 64) return false;
            // Bytes above 0x7e are refused whether char is signed or not: as negative values they
            // fall below 0x20.
            for (char c : text)
                if (c < 0x20 || c > 0x7e) return false;
            return true;
        }
    }
    return false;
}

// An absent element gives nullopt, while one that is present but empty gives an empty string.
// Passing a null node as the group is fine, because pugixml finds no child in it.
std::optional<std::string> Text(pugi::xml_node group, const char* name) {
    pugi::xml_node element = group.child(name);
    if (!element) return std::nullopt;
    return std::string(element.text().get());
}

// Creates the group and the element when they are missing, so a value can be restored into a
// document that never held it. With duplicates, the first element of the name is the one changed.
void SetText(pugi::xml_node root, const std::string& group, const std::string& name, const std::string& value) {
    pugi::xml_node parent = root.child(group.c_str());
    if (!parent) parent = root.append_child(group.c_str());
    pugi::xml_node element = parent.child(name.c_str());
    if (!element) element = parent.append_child(name.c_str());
    element.text().set(value.c_str());
}

std::string Serialise(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Text that parses as XML but has no root element counts as unreadable too.
bool Parse(std::string_view text, pugi::xml_document& doc) {
    return doc.load_buffer(text.data(), text.size()) && doc.child("root");
}

}  // namespace

bool CloudLeaves::ValidCode(std::string_view code) {
    if (code.size() != kCodeLength) return false;
    for (char c : code) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// An empty code gives the bare platform name instead of reading a character that is not there.
std::string CloudLeaves::Category(std::string_view platformName, std::string_view code) {
    std::string category(platformName);
    if (!code.empty()) category += code.front();
    return category;
}

std::optional<std::vector<engine::CloudLeaf>> CloudLeaves::Upload(std::string_view userDocument,
                                                                  const std::optional<std::string>& shopDocument,
                                                                  std::string& error) {
    pugi::xml_document user;
    if (!Parse(userDocument, user)) {
        error = std::string(kUserFile) + " does not read as a document";
        return std::nullopt;
    }
    std::vector<engine::CloudLeaf> leaves;
    // Appends a leaf only if the element exists. The shop groups below are passed without a check,
    // since a null node simply yields nothing.
    auto put = [&](const char* tree, const char* group, pugi::xml_node from, const std::string& name) {
        if (std::optional<std::string> text = Text(from, name.c_str()))
            leaves.push_back({Path(tree, group, name), *text});
    };
    pugi::xml_node root = user.child("root");
    if (pugi::xml_node achieve = root.child("achieveInfo")) {
        for (const char* name : {"AchieveChecker", "AchieveChecker2", "RewardChecker", "RewardChecker2"})
            put(kUserTree, "achieveInfo", achieve, name);
        // These counts go up with the backup, but the restore table has no leaf for them, so a
        // restore never reads them back.
        for (int i = 0; i < 25; ++i) put(kUserTree, "achieveInfo", achieve, "AchieveCount" + std::to_string(i));
    }
    if (pugi::xml_node board = root.child("achieveBoardInfo")) {
        put(kUserTree, "achieveInfo", board, "Shard");
        for (const char* name : kBoardLeaves) put(kUserTree, "achieveBoardInfo", board, name);
    }
    if (pugi::xml_node perks = root.child("perksInfo")) {
        for (int i = 0; i <= 10; ++i) put(kUserTree, "perksInfo", perks, "P" + std::to_string(i));
    }
    if (pugi::xml_node mode = root.child("gameMode")) {
        for (const char* name : {"GameModeChecker", "Tutorial", "Sound", "Music", "GameSpeed", "AutoFlip"})
            put(kUserTree, "gameMode", mode, name);
        for (const char* name : kScores) put(kUserTree, "gameMode", mode, name);
        put(kUserTree, "gameMode", mode, "Language");
        for (int j = 0; j < 8; ++j) put(kUserTree, "gameMode", mode, "HiddenClearList" + std::to_string(j));
    }
    if (pugi::xml_node ui = root.child(kInterfaceGroup)) {
        for (const std::string& name : InterfaceNames()) put(kUserTree, kInterfaceGroup, ui, name);
    }
    pugi::xml_document shop;
    // The shop part is optional: without a document, or with one that does not parse, the user
    // leaves are still returned and no error is set.
    if (shopDocument && Parse(*shopDocument, shop)) {
        pugi::xml_node shopRoot = shop.child("root");
        put(kShopTree, "shopInfo", shopRoot.child("shopInfo"), "redShard");
        pugi::xml_node units = shopRoot.child("unitSkinInfo");
        put(kShopTree, "unitSkinInfo", units, "rewardState");
        // Up to 14 * 20 = 280 cells, named like "unitSkin3to0" for unit 3, column 0. The restore
        // table does not include them, nor the card cells.
        for (int u = 0; u < 14; ++u)
            for (int s = 0; s < 20; ++s)
                put(kShopTree, "unitSkinInfo", units, "unitSkin" + std::to_string(u) + "to" + std::to_string(s));
        pugi::xml_node cards = shopRoot.child("cardSkinInfo");
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 10; ++s)
                put(kShopTree, "cardSkinInfo", cards, "cardSkin" + std::to_string(c) + "to" + std::to_string(s));
    }
    return leaves;
}

const std::array<std::vector<std::string>, CloudLeaves::kRestoreSteps>& CloudLeaves::RestoreSteps() {
    static const std::array<std::vector<std::string>, kRestoreSteps> steps = [] {
        std::array<std::vector<std::string>, kRestoreSteps> out;
        for (const RestoreLeaf& leaf : RestoreTable()) {
            // Sorts each leaf by its flags first and its path second; what matches nothing falls
            // to step 1. The steps hold 1, 26, 11 and 28 leaves, followed by the interface
            // settings. Shard lands in step 1 because its path lies under achieveInfo.
            int step = leaf.shop                                            ? 0
                       : leaf.interfaceLeaf                                 ? 4
                       : leaf.path.find("/perksInfo/") != std::string::npos ? 2
                       : leaf.path.find("/gameMode/") != std::string::npos  ? 3
                                                                            : 1;
            out[step].push_back(leaf.path);
        }
        return out;
    }();
    return steps;
}

// Works in passes whose order matters: check what was received, compare the play counters, clear
// the interface group, and only then write. Refused or absent leaves leave the local value alone,
// and they are no reason to return nullopt.
std::optional<CloudLeaves::Staged> CloudLeaves::Stage(std::string_view userDocument, std::string_view shopDocument,
                                                      const std::map<std::string, std::string>& received,
                                                      std::string_view code, std::string& error) {
    pugi::xml_document user;
    pugi::xml_document shop;
    if (!Parse(userDocument, user)) {
        error = std::string(kUserFile) + " does not read as a document";
        return std::nullopt;
    }
    if (!Parse(shopDocument, shop)) {
        error = std::string(kShopFile) + " does not read as a document";
        return std::nullopt;
    }
    Staged staged;
    pugi::xml_node userRoot = user.child("root");
    pugi::xml_node shopRoot = shop.child("root");

    // Keyed by element name without the group, which works only while no two leaves in the restore
    // table share a name.
    std::map<std::string, std::string> values;  // by element name, well-formed only
    for (const RestoreLeaf& leaf : RestoreTable()) {
        auto it = received.find(leaf.path);
        if (it == received.end()) continue;
        if (!WellFormed(leaf, it->second)) {
            staged.refused.push_back(leaf.path);
            continue;
        }
        // Counts each accepted value, even one that the write pass below skips, such as Language
        // or a score from an incomplete set.
        if (leaf.counted) ++staged.taken;
        values[leaf.name] = it->second;
    }

    // This must run before the write pass, which replaces the local counters. With summon at 120
    // locally and 100 in the backup the flag is set. A counter that is absent on either side, or
    // unreadable locally, says nothing.
    for (const char* counter : kPlayCounters) {
        auto it = values.find(counter);
        std::optional<std::string> local = Text(userRoot.child("achieveBoardInfo"), counter);
        std::optional<int> localValue = local ? SaveFile::ParseInt(*local) : std::nullopt;
        if (it != values.end() && localValue && *localValue > *SaveFile::ParseInt(it->second))
            staged.localIsAhead = true;
    }

    // A backup with interface settings brings the whole group: a key it does not name is on its
    // default there, so the local changed keys go. A backup from before them keeps the local group.
    bool interfaceBackedUp = false;
    // Only accepted values count, so a backup whose interface leaves were all refused does not
    // clear the local group.
    for (const RestoreLeaf& leaf : RestoreTable())
        interfaceBackedUp = interfaceBackedUp || (leaf.interfaceLeaf && values.count(leaf.name));
    if (pugi::xml_node ui = userRoot.child(kInterfaceGroup); ui && interfaceBackedUp) {
        // The inner loop repeats until no element of the name is left, so duplicates go as well.
        // Elements under other names stay in the group.
        for (const std::string& name : InterfaceNames())
            while (ui.remove_child(name.c_str())) {
            }
    }

    // One missing or refused score keeps all thirteen local ones, so the stored scores are never a
    // mix of both sides.
    bool allScores = true;
    for (const char* score : kScores) allScores = allScores && values.count(score);
    for (const RestoreLeaf& leaf : RestoreTable()) {
        auto it = values.find(leaf.name);
        if (it == values.end()) continue;
        const std::string& value = it->second;
        if (leaf.name == "Language" || leaf.name == "achieve") continue;
        // Only True is written, so a restore can mark a hidden mission cleared but never take a
        // clear away.
        if (leaf.name.rfind("HiddenClearList", 0) == 0 && value != "True") continue;
        if ((leaf.name == "Sound" || leaf.name == "Music") && std::strtod(value.c_str(), nullptr) < 0) continue;
        bool isScore = false;
        for (const char* score : kScores) isScore = isScore || leaf.name == score;
        if (isScore && !allScores) continue;
        SetText(leaf.shop ? shopRoot : userRoot, leaf.localGroup, leaf.name, value);
    }
    // Written after the table's values, and the userInfo group is created if the local document
    // has none.
    SetText(userRoot, "userInfo", "userCode", std::string(code));
    staged.user = Serialise(user);
    staged.shop = Serialise(shop);
    return staged;
}

}  // namespace game
