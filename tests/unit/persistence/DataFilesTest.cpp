/*
 * Checks how the user, shop and other data files are written as text and read back, first on
 * strings alone and then in a folder on disk. Played and Shopped supply filled-in data, Write
 * turns it into a document, a test spoils one spot of that text, and Read is judged by the data it
 * returns and by whether it lists a problem. A bad value costs itself and what depends on it,
 * while a document that does not parse yields nothing. The expected results rest on the exact
 * numbers in Played, Shopped and ContentLimits, so a change there means a change in the cases.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DataFolders.h"
#include "engine/Log.h"
#include "persistence/DataFiles.h"
#include "persistence/GameSaveLoad.h"
#include "platform/PosixFileStore.h"

namespace {

using game::DataFileRead;
using game::GameSaveLoad;
using game::OtherData;
using game::OtherDataFile;
using game::ProgressLimits;
using game::ShopData;
using game::ShopDataFile;
using game::UserData;
using game::UserDataFile;

// The limits of the game's content: perk levels 3,3,2,3,3,2,3,2,3,3,3,2; unit 3 may wear 19 and
// 20, unit 0 15, unit 2 14, 17 and 18; five card backs, three faces, three maps.
ProgressLimits ContentLimits() {
    ProgressLimits l;
    // Perk 3 stops at 3, so a stored 9 reads back as 3; perk 11 stops at 2.
    l.perkMaxLevel = {3, 3, 2, 3, 3, 2, 3, 2, 3, 3, 3, 2};
    l.unitSkinsKnown = true;
    l.unitSkinValues[0] = {15};
    l.unitSkinValues[2] = {14, 17, 18};
    l.unitSkinValues[3] = {19, 20};
    // With five backs and three maps, the shop cases' back 8 and maps 7 and 9 lie outside the
    // content.
    l.cardSkinCount = {5, 3};
    l.mapSkinCount = 3;
    return l;
}

// A player with something in every field.
UserData Played() {
    UserData u;
    // Flags 0 and 24 pack to 1 + 16777216 = 16777217, the number the element order test looks for.
    u.achieveChecker[0] = u.achieveChecker[24] = true;
    u.achieveChecker2[9] = true;
    u.rewardChecker[3] = true;
    u.rewardChecker2[1] = true;
    for (size_t i = 0; i < u.achieveCount.size(); ++i) u.achieveCount[i] = static_cast<int>(i * 3);
    u.shard = 4321;
    u.history.S1 = u.history.D4 = u.history.Skeleton = true;
    u.history.S3 = 4;
    u.history.killMonster = 12345;
    u.history.hell = 2;
    // Perk 11 at 2 is what allows spells 9 and 10 below; one of the damaged cases lowers it to 1
    // and both go.
    u.perks = {1, 2, 2, 3, 0, 1, 3, 2, 1, 0, 3, 2};
    u.spells = {4, 9, 0, 1, 10};
    u.hiddenClear[2] = u.hiddenClear[7] = true;
    // 63 is 2^6 - 1, six set bits in a row. A stored 100 falls back to 63, the next value of that
    // form below it, and 99999 to 16383, which is 2^14 - 1.
    u.gameModeChecker = 63;
    u.tutorial = true;
    u.language = 2;
    u.sound = 0.8f;
    u.music = 0.1f;
    // Each score carries its index, such as 1007 at index 1 and 12007 at index 12, so a shifted or
    // skipped score shows.
    for (size_t i = 0; i < u.highScores.size(); ++i) u.highScores[i] = 1000 * static_cast<int>(i) + 7;
    u.gameSpeed = true;
    u.cameraShake = false;
    u.autoFlip = true;
    u.interface.handOdds = game::InterfaceSettings::kHandOddsAlways;
    // 125 lies between 75 and 150, the bounds to which the damaged cases with 10 and 400 are
    // clamped.
    u.interface.interfaceScale = 125;
    u.interface.highContrast = true;
    u.interface.keys = {{"Missions", "M"}, {"Pause", "K P"}};
    u.userCode = "Ab3dE5gH9z";
    return u;
}

// A shop with purchases. Slot 0 of a row is the look in use and later slots are looks owned, so a
// look put in slot 0 must also stand in a later slot or the read refuses it. A unit slot without a
// purchase holds the unit's own number, which is why slot 4 of unit 3 is written as 3.
ShopData Shopped() {
    ShopData s;
    s.redShard = 930;
    s.unitSkins[0][2] = 15;
    s.unitSkins[2][2] = 14;
    s.unitSkins[2][0] = 14;
    s.unitSkins[3][3] = 20;
    s.cardSkins[0][2] = 1;
    s.cardSkins[0][0] = 1;
    s.mapSkins[2] = 2;
    s.mapSkins[0] = 2;
    return s;
}

// The text with the first `from` replaced by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // An absent pattern fails the test and leaves the text as it was, so a case cannot pass
    // quietly on an undamaged file.
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The names of a group's children in the written text, in order.
std::vector<std::string> ChildNames(const std::string& text, const std::string& group) {
    std::vector<std::string> names;
    size_t from = text.find("<" + group + ">");
    size_t to = text.find("</" + group + ">");
    // The search starts one past the group's own opening bracket, skips closing tags and stops at
    // the group's end. Nested elements are listed as well, so for root only the first name is
    // used.
    for (size_t at = text.find('<', from + 1); at < to; at = text.find('<', at + 1))
        if (text[at + 1] != '/') names.push_back(text.substr(at + 1, text.find('>', at) - at - 1));
    return names;
}

// Flag i has the weight 2^i: flag 24 alone gives 16777216, and 5 = 1 + 4 unpacks to flags 0 and 2.
// Pow returns 1 for a zero exponent and also for a negative one.
TEST(FlagPacking, PacksFlagIAsBitIAndUnpacksFromTheTop) {
    std::array<bool, 25> only24{};
    only24[24] = true;
    EXPECT_EQ(game::BtoI(only24), 16777216);
    std::vector<bool> back = game::ItoB(16777216, 25);
    EXPECT_EQ(std::count(back.begin(), back.end(), true), 1);
    EXPECT_TRUE(back[24]);
    EXPECT_EQ(game::ItoB(5, 9), (std::vector<bool>{true, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(game::Pow(2, 10), 1024);
    EXPECT_EQ(game::Pow(7, 0), 1);
    EXPECT_EQ(game::Pow(7, -3), 1);
}

// Writing and then reading must give an equal object with no problem listed. The data has to lie
// within ContentLimits, since a clamped value would both list a problem and break the equality.
TEST(DataFiles, EachFileReadsBackWhatWasWritten) {
    const ProgressLimits limits = ContentLimits();
    UserData user = Played();
    // Kept pairs carry text the reader does not know: a single element inside perksInfo, and a
    // whole group. Both must survive the round trip without counting as problems.
    user.kept = {{"perksInfo", "<P12>1</P12>"}, {"", "<seasonInfo><Snow>True</Snow></seasonInfo>"}};
    UserData userBack;
    DataFileRead r = UserDataFile::Read(UserDataFile::Write(user), userBack, limits);
    EXPECT_TRUE(r.Clean()) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(userBack, user);

    ShopData shop = Shopped();
    ShopData shopBack;
    r = ShopDataFile::Read(ShopDataFile::Write(shop), shopBack, limits);
    EXPECT_TRUE(r.Clean()) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(shopBack, shop);

    OtherData otherBack;
    r = OtherDataFile::Read(OtherDataFile::Write(OtherData{}), otherBack);
    EXPECT_TRUE(r.Clean());
    EXPECT_TRUE(otherBack.updateNoticeSeen);
    EXPECT_TRUE(otherBack.eventRedShardGiven);
}

// Names and order are compared literally, so a renamed, moved or dropped element fails here even
// if Read would still accept the file.
TEST(DataFiles, TheUserFileHasItsDeclarationAndElementOrder) {
    const std::string text = UserDataFile::Write(Played());
    // With position 0, rfind matches only at the very start, so nothing may come before the
    // declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>", 0), 0u);
    EXPECT_EQ(ChildNames(text, "root").front(), "achieveInfo");
    std::vector<std::string> board = ChildNames(text, "achieveBoardInfo");
    EXPECT_EQ(board, (std::vector<std::string>{"Shard", "S1",       "S3",       "A0",         "A1",     "A3",
                                               "A5",    "B1",       "B5",       "D4",         "Goblin", "Slime",
                                               "Orc",   "Skeleton", "hell",     "summon",     "failed", "achieve",
                                               "hard",  "easy",     "killBoss", "killMonster"}));
    std::vector<std::string> mode = ChildNames(text, "gameMode");
    // Eight hidden-clear flags, five settings, thirteen scores and four trailing flags make 30.
    // The total is asserted first because the slices below would run out of range on a shorter
    // list.
    ASSERT_EQ(mode.size(), 8u + 5 + 13 + 4);
    EXPECT_EQ(mode[0], "HiddenClearList0");
    EXPECT_EQ(std::vector<std::string>(mode.begin() + 8, mode.begin() + 14),
              (std::vector<std::string>{"GameModeChecker", "Tutorial", "Language", "Sound", "Music", "NormalScore"}));
    EXPECT_EQ(std::vector<std::string>(mode.end() - 5, mode.end()),
              (std::vector<std::string>{"Trial10Score", "GameSpeed", "CameraShake", "CheckAlarm", "AutoFlip"}));
    // As a binary number 0.8f is slightly more than 0.8, so the writer must use the short decimal
    // form and not the digits of the widened value.
    EXPECT_NE(text.find("<Sound>0.8</Sound>"), std::string::npos);
    EXPECT_NE(text.find("<AchieveChecker>16777217</AchieveChecker>"), std::string::npos);
    EXPECT_NE(text.find("<userCode>Ab3dE5gH9z</userCode>"), std::string::npos);
    std::vector<std::string> shop = ChildNames(ShopDataFile::Write(Shopped()), "unitSkinInfo");
    // 14 units with 20 slots each give 280 elements. The slot number runs fastest, so the second
    // name is slot 1 of unit 0 and the last is slot 19 of unit 13.
    ASSERT_EQ(shop.size(), 14u * 20);
    EXPECT_EQ(shop[1], "unitSkin0to1");
    EXPECT_EQ(shop.back(), "unitSkin13to19");
}

// Each case changes one thing in a sound user file and says what the read makes of it.
TEST(DataFiles, AUserFileWithBadValuesRefusesOrClampsEachAndReadsTheRest) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
        // False marks a difference that is normal between older and newer files, such as an
        // optional element not there or an unknown one; these must read without a listed problem.
        bool problem;
        std::function<void(const UserData&)> check;
    };
    const UserData base = Played();
    const std::string sound = UserDataFile::Write(base);
    // The returned function copies both strings, since it runs later in the loop, when the
    // arguments of swap are gone.
    auto swap = [](std::string from, std::string to) {
        return [from, to](const std::string& t) { return Replace(t, from, to); };
    };
    // Two kinds of answer appear. A number beyond a range goes to the nearest bound, as music 7
    // becomes 1.0; a value without meaning falls back to a fixed one, as the sound text loud
    // becomes 0.5.
    const std::vector<Case> cases = {
        {"negative shards", swap("<Shard>4321<", "<Shard>-5<"), true, [](const UserData& u) { EXPECT_EQ(u.shard, 0); }},
        {"a perk above its cap", swap("<P3>3<", "<P3>9<"), true, [](const UserData& u) { EXPECT_EQ(u.perks[3], 3); }},
        {"a negative perk", swap("<P0>1<", "<P0>-1<"), true, [](const UserData& u) { EXPECT_EQ(u.perks[0], 0); }},
        {"no spell", swap("<AP1>4<", "<AP1>12<"), true, [](const UserData& u) { EXPECT_EQ(u.spells[0], 0); }},
        {"a spell the perk does not open", swap("<P11>2<", "<P11>1<"), true,
         [](const UserData& u) {
             // Perk 11 at 1 closes spells 9 and 10, so slots 1 and 4 are emptied. Spells 4 and 1
             // stay in their slots; the list is not closed up.
             EXPECT_EQ(u.spells, (std::array<int, 5>{4, 0, 0, 1, 0}));
         }},
        {"a spell twice", swap("<AP2>9<", "<AP2>4<"), true, [](const UserData& u) { EXPECT_EQ(u.spells[1], 0); }},
        {"progress no clear stores", swap("<GameModeChecker>63<", "<GameModeChecker>100<"), true,
         [](const UserData& u) { EXPECT_EQ(u.gameModeChecker, 63); }},
        {"progress past the last mode", swap("<GameModeChecker>63<", "<GameModeChecker>99999<"), true,
         [](const UserData& u) { EXPECT_EQ(u.gameModeChecker, 16383); }},
        {"negative progress", swap("<GameModeChecker>63<", "<GameModeChecker>-3<"), true,
         [](const UserData& u) { EXPECT_EQ(u.gameModeChecker, 1); }},
        {"a volume that is no number", swap("<Sound>0.8<", "<Sound>loud<"), true,
         [](const UserData& u) { EXPECT_EQ(u.sound, 0.5f); }},
        {"a volume above full", swap("<Music>0.1<", "<Music>7<"), true,
         [](const UserData& u) { EXPECT_EQ(u.music, 1.0f); }},
        {"a negative score", swap("<HardScore>1007<", "<HardScore>-4<"), true,
         [](const UserData& u) { EXPECT_EQ(u.highScores[1], 0); }},
        {"a flag that is no flag", swap("<AutoFlip>True<", "<AutoFlip>yes<"), true,
         [](const UserData& u) { EXPECT_FALSE(u.autoFlip); }},
        {"packed flags past the list", swap("<AchieveChecker2>512<", "<AchieveChecker2>4096<"), true,
         [](const UserData& u) { EXPECT_FALSE(u.achieveChecker2[9]); }},
        {"a user code of the wrong form", swap("Ab3dE5gH9z", "../etc"), true,
         [](const UserData& u) { EXPECT_EQ(u.userCode, "NULL"); }},
        {"a required element missing", swap("<Tutorial>True</Tutorial>", ""), true,
         [](const UserData& u) {
             // The flag falls back to false and is reported, yet the scores that follow it in the
             // file are still read.
             EXPECT_FALSE(u.tutorial);
             EXPECT_EQ(u.highScores[12], 12007);
         }},
        {"an older file without optional elements", swap("<AutoFlip>True</AutoFlip>", ""), false,
         [](const UserData& u) {
             // Played sets this flag, so false is the result of the absent element, while its
             // neighbour GameSpeed is still read.
             EXPECT_FALSE(u.autoFlip);
             EXPECT_TRUE(u.gameSpeed);
         }},
        {"an older file without a shard count", swap("<Shard>4321</Shard>", ""), false,
         [](const UserData& u) {
             // hasShard records that the element was absent, which shard alone could not tell, as
             // it reads 0 here and for a refused count too.
             EXPECT_FALSE(u.hasShard);
             EXPECT_EQ(u.shard, 0);
         }},
        {"a hand-odds setting there is not", swap("<HandOdds>1<", "<HandOdds>7<"), true,
         [](const UserData& u) { EXPECT_EQ(u.interface.handOdds, game::InterfaceSettings::kHandOddsEasy); }},
        {"an interface size past the largest", swap("<InterfaceScale>125<", "<InterfaceScale>400<"), true,
         [](const UserData& u) { EXPECT_EQ(u.interface.interfaceScale, 150); }},
        {"an interface size below the smallest", swap("<InterfaceScale>125<", "<InterfaceScale>10<"), true,
         [](const UserData& u) { EXPECT_EQ(u.interface.interfaceScale, 75); }},
        {"an older file without interface settings",
         [](const std::string& t) {
             // Cuts the whole group out. The closing tag is 16 characters long, so the second part
             // starts just behind it.
             return t.substr(0, t.find("<interfaceInfo>")) + t.substr(t.find("</interfaceInfo>") + 16);
         },
         false,
         [](const UserData& u) {
             EXPECT_EQ(u.interface, game::InterfaceSettings{});
             EXPECT_TRUE(u.autoFlip);
         }},
        {"a newer file with more", swap("<P11>2</P11>", "<P11>2</P11><P12>4</P12>"), false,
         [](const UserData& u) {
             // The unknown P12 is held as one entry and must come out again on the next write, so
             // saving does not strip a newer file.
             ASSERT_EQ(u.kept.size(), 1u);
             EXPECT_NE(UserDataFile::Write(u).find("<P12>4</P12>"), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData read;
        DataFileRead r = UserDataFile::Read(c.damage(sound), read, ContentLimits());
        EXPECT_TRUE(r.readable);
        EXPECT_EQ(!r.problems.empty(), c.problem);
        c.check(read);
        // Everything else of the file is read as it was.
        EXPECT_EQ(read.history, base.history);
    }
}

// A look has to pass two checks: it must belong to the unit, card or map, and a look in use must
// also be owned. 19 is a look of unit 3 and passes in slot 4, yet is refused in slot 0, because
// Shopped owns only 20 for that unit.
TEST(DataFiles, AShopFileRefusesLooksItCannotHave) {
    struct Case {
        const char* what;
        std::string from, to;
        bool problem;
        std::function<void(const ShopData&)> check;
    };
    const std::string sound = ShopDataFile::Write(Shopped());
    // A refused unit slot returns to the unit's own number, a refused card or map slot to 0. The
    // base face in slot 2 of card row 1 stays 1 even if the file says 0 or the card group is gone.
    const std::vector<Case> cases = {
        {"negative red shards", "<redShard>930<", "<redShard>-1<", true,
         [](const ShopData& s) { EXPECT_EQ(s.redShard, 0); }},
        {"a look of this unit", "<unitSkin3to4>3<", "<unitSkin3to4>19<", false,
         [](const ShopData& s) { EXPECT_EQ(s.unitSkins[3][4], 19); }},
        {"a look of another unit", "<unitSkin3to4>3<", "<unitSkin3to4>17<", true,
         [](const ShopData& s) { EXPECT_EQ(s.unitSkins[3][4], 3); }},
        {"a look in use that is not owned", "<unitSkin3to0>3<", "<unitSkin3to0>19<", true,
         [](const ShopData& s) { EXPECT_EQ(s.unitSkins[3][0], 3); }},
        {"a card back that does not exist", "<cardSkin0to3>0<", "<cardSkin0to3>8<", true,
         [](const ShopData& s) { EXPECT_EQ(s.cardSkins[0][3], 0); }},
        {"a map that does not exist in use", "<mapSkin0>2<", "<mapSkin0>9<", true,
         [](const ShopData& s) { EXPECT_EQ(s.mapSkins[0], 0); }},
        {"map entries past ten are not read back", "<mapSkin12>0<", "<mapSkin12>1<", false,
         [](const ShopData& s) { EXPECT_EQ(s.mapSkins[12], 0); }},
        {"no card group keeps the base face", "<cardSkinInfo>", "<cardSkinInfoOld>", false,
         [](const ShopData& s) { EXPECT_EQ(s.cardSkins[1][2], 1); }},
        {"the base face cannot be lost", "<cardSkin1to2>1<", "<cardSkin1to2>0<", false,
         [](const ShopData& s) { EXPECT_EQ(s.cardSkins[1][2], 1); }},
        {"red shards that are no number", "<redShard>930<", "<redShard>lots<", true,
         [](const ShopData& s) { EXPECT_EQ(s.redShard, 0); }},
        {"more red shards than a count holds", "<redShard>930<", "<redShard>99999999999<", true,
         [](const ShopData& s) { EXPECT_EQ(s.redShard, 0); }},
        {"a negative unit look", "<unitSkin0to2>15<", "<unitSkin0to2>-15<", true,
         [](const ShopData& s) { EXPECT_EQ(s.unitSkins[0][2], 0); }},
        {"a card face in use that is not owned", "<cardSkin1to0>0<", "<cardSkin1to0>2<", true,
         [](const ShopData& s) { EXPECT_EQ(s.cardSkins[1][0], 0); }},
        {"a negative card back", "<cardSkin0to2>1<", "<cardSkin0to2>-1<", true,
         [](const ShopData& s) {
             EXPECT_EQ(s.cardSkins[0][2], 0);
             // The back in use is no longer owned either: the base back is used.
             EXPECT_EQ(s.cardSkins[0][0], 0);
         }},
        {"a bought map lost keeps the base map in use", "<mapSkin2>2<", "<mapSkin2>7<", true,
         [](const ShopData& s) {
             // Map 7 does not exist, so slot 2 becomes 0. Slot 0 still names map 2, which is then
             // no longer owned, and goes back to the base map.
             EXPECT_EQ(s.mapSkins[2], 0);
             EXPECT_EQ(s.mapSkins[0], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = Replace(sound, c.from, c.to);
        // This case renames a group, so the closing tag must change too; otherwise the tags would
        // not match and the text would not parse.
        if (c.from == "<cardSkinInfo>") text = Replace(text, "</cardSkinInfo>", "</cardSkinInfoOld>");
        ShopData read;
        DataFileRead r = ShopDataFile::Read(text, read, ContentLimits());
        EXPECT_TRUE(r.readable);
        EXPECT_EQ(!r.problems.empty(), c.problem) << (r.problems.empty() ? "" : r.problems[0]);
        c.check(read);
        EXPECT_EQ(read.unitSkins[2][0], 14);
    }
}

// An absent gift element is no problem and reads as not given. Were it read as given, this file
// would look the same as one written after the gift.
TEST(DataFiles, AnOlderOtherFileHasNotHadTheGift) {
    OtherData other;
    DataFileRead r = OtherDataFile::Read(
        "<?xml version=\"1.0\"?><root><updateInfo><updateversion2point84>True</updateversion2point84>"
        "</updateInfo></root>",
        other);
    EXPECT_TRUE(r.Clean());
    EXPECT_TRUE(other.updateNoticeSeen);
    EXPECT_FALSE(other.eventRedShardGiven);
}

// The documents are an empty one, plain text, tags that do not match, and well-formed XML whose
// root has another name.
TEST(DataFiles, DocumentsThatAreNoDataFileAreUnreadable) {
    for (const char* text : {"", "not xml at all", "<root><achieveInfo></root>", "<?xml version=\"1.0\"?><other/>"}) {
        SCOPED_TRACE(text);
        // The target starts filled, so a read that cleared it or changed part of it before giving
        // up would show.
        UserData user = Played();
        DataFileRead r = UserDataFile::Read(text, user);
        EXPECT_FALSE(r.readable);
        EXPECT_FALSE(r.problems.empty());
        EXPECT_EQ(user, Played());
    }
}

// ---- the files in a data folder --------------------------------------------------------

class DataFolder : public testsupport::DataFolderTest {
protected:
    // dir belongs to the base class, which is constructed before the members, so it is set when
    // the store takes it.
    DataFolder() : DataFolderTest("datafiles"), store(std::make_unique<platform::PosixFileStore>(dir)) {}

    std::unique_ptr<platform::PosixFileStore> store;
};

// Goes through load, setting aside, save and second load on disk. Repaired means the file parsed
// but a value was refused, Restored that the backup was used, and Reset that neither could be.
TEST_F(DataFolder, ADamagedFileIsKeptAsideAndTheOthersStillLoad) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> backup;
        GameSaveLoad::Outcome outcome;
        int shard;
    };
    const std::string good = UserDataFile::Write(Played());
    // The backup differs only in its shard count, so 99 in the result proves that it was read and
    // not the main file with 4321.
    UserData older = Played();
    older.shard = 99;
    const std::vector<Case> cases = {
        {"sound", good, std::nullopt, GameSaveLoad::Outcome::Loaded, 4321},
        {"a bad value", Replace(good, "<Shard>4321<", "<Shard>-5<"), std::nullopt, GameSaveLoad::Outcome::Repaired, 0},
        {"cut short, with a good backup", good.substr(0, good.size() / 2), UserDataFile::Write(older),
         GameSaveLoad::Outcome::Restored, 99},
        {"cut short, no backup", good.substr(0, good.size() / 2), std::nullopt, GameSaveLoad::Outcome::Reset, 0},
        {"cut short, a damaged backup", good.substr(0, 40), std::string("garbage"), GameSaveLoad::Outcome::Reset, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the .corrupt and .bak files of the case before must go,
        // or they could take part in the next.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove(entry.path());
        Put(UserDataFile::kFileName, c.text);
        if (c.backup) Put(std::string(UserDataFile::kFileName) + ".bak", *c.backup);
        Put(ShopDataFile::kFileName, ShopDataFile::Write(Shopped()));
        GameSaveLoad files(store.get(), {}, ContentLimits());

        UserData user;
        GameSaveLoad::Load load = files.LoadUserData(user);
        EXPECT_EQ(load.outcome, c.outcome);
        EXPECT_EQ(user.shard, c.shard);
        // Repaired counts as damaged too: a single refused value sets the original aside, so its
        // bytes can still be found after a save.
        const bool damaged = c.outcome != GameSaveLoad::Outcome::Loaded;
        EXPECT_EQ(load.Damaged(), damaged);
        // The damaged original is aside byte for byte, and nothing is in its place until a save.
        EXPECT_EQ(load.keptAside, damaged);
        EXPECT_EQ(Has(UserDataFile::kFileName), !damaged);
        if (damaged) {
            EXPECT_EQ(Get(std::string(UserDataFile::kFileName) + ".corrupt"), c.text);
            // Saving what was loaded puts a good file back, and the next load is a plain Loaded
            // with the same shard count.
            EXPECT_TRUE(files.SaveUserData(user));
            UserData again;
            EXPECT_EQ(files.LoadUserData(again).outcome, GameSaveLoad::Outcome::Loaded);
            EXPECT_EQ(again.shard, c.shard);
        }

        ShopData shop;
        EXPECT_EQ(files.LoadShopData(shop).outcome, GameSaveLoad::Outcome::Loaded);
        EXPECT_EQ(shop, Shopped());
        // This file was not put in the folder, and its load reports Missing, which is distinct
        // from damage.
        OtherData other;
        EXPECT_EQ(files.LoadOtherData(other).outcome, GameSaveLoad::Outcome::Missing);
    }
}

TEST(UserCode, IsTenLettersAndDigitsFromTheSecureSource) {
    std::string first = GameSaveLoad::GenerateRandomCode(GameSaveLoad::kUserCodeLength);
    ASSERT_EQ(first.size(), 10u);
    for (int i = 0; i < 50; ++i) {
        std::string code = GameSaveLoad::GenerateRandomCode(10);
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            // isalnum is defined for the values of unsigned char; a negative char passed without
            // the cast would be undefined behaviour.
            return std::isalnum(static_cast<unsigned char>(c));
        })) << code;
    }
    // Equal codes would point to a repeating source: if ten characters are drawn evenly from 62, a
    // chance match is about 1 in 8.4 * 10^17.
    EXPECT_NE(GameSaveLoad::GenerateRandomCode(10), first);
    EXPECT_EQ(GameSaveLoad::GenerateRandomCode(0), "");
}

}  // namespace
