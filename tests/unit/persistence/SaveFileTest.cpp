/*
 * Tests the XML form of a saved game: SaveFile::Write turns a SaveGame into text, SaveFile::Read
 * turns text back into a game or an error, and ReadGameMode and ParseInt are checked on their own.
 * Sample() and kSampleDocument describe the same game, one as a value and one as handwritten text,
 * so writing and reading are each compared with something the other did not produce. Most cases
 * change one of the two, by setting a field or swapping a piece of text, and check what follows. A
 * change of format therefore has to be made in both together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveFile.h"

namespace {

using game::SaveFile;
using game::SaveGame;
using game::towerPair;

// A hard-mode game at wave 7 with two units (the second has no suit pattern), a hand board open on
// tile 31 holding a straight (rank 4) topped by a 9, two normal missions and one hidden cleared.
SaveGame Sample() {
    SaveGame g;
    g.gameMode = 1;
    g.gold = 1234;
    g.hp = 17;
    g.mana = 350;
    g.currentWave = 7;
    g.pokerIsActive = true;
    g.waveIsPlaying = false;
    // The file's order is spade, diamond, heart, clover, so the -1 at index 1 is written as
    // ReinforceDiamond.
    g.reinforceAmount = {2, -1, 0, 20};
    // The fields are position, index, pattern and number. The positions 23 and 40 also serve as
    // the keys by which unit records find their unit.
    g.towerInfo = {towerPair{23, 3, 3, 12}, towerPair{40, 0, -1, 5}};
    g.tilePosition = 31;
    g.cardRank = 4;
    g.cardTop = 9;
    // Each array entry is a set of bits written as one decimal number: 0b101 becomes normalChecker
    // 5 and 0b10000000 becomes hiddenChecker 128.
    g.missionChecker = {0b101, 0, 0b10000000};
    g.lucky = 215;
    return g;
}

// Written out by hand, element by element, in the order the game keeps.
const char* kSampleDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n"
    "<root>\n"
    "  <GameInfo>\n"
    "    <GameMode>1</GameMode>\n"
    "    <Gold>1234</Gold>\n"
    "    <HP>17</HP>\n"
    "    <Mana>350</Mana>\n"
    "    <CurrentWave>7</CurrentWave>\n"
    "    <PokerIsActive>True</PokerIsActive>\n"
    "    <WaveIsPlaying>False</WaveIsPlaying>\n"
    "  </GameInfo>\n"
    "  <TowerInfo>\n"
    "    <TowerCount>2</TowerCount>\n"
    "    <ReinforceSpade>2</ReinforceSpade>\n"
    "    <ReinforceDiamond>-1</ReinforceDiamond>\n"
    "    <ReinforceHeart>0</ReinforceHeart>\n"
    "    <ReinforceClover>20</ReinforceClover>\n"
    "    <towerPosition0>23</towerPosition0>\n"
    "    <towerIndex0>3</towerIndex0>\n"
    "    <towerPattern0>3</towerPattern0>\n"
    "    <towerNum0>12</towerNum0>\n"
    "    <towerPosition1>40</towerPosition1>\n"
    "    <towerIndex1>0</towerIndex1>\n"
    "    <towerPattern1>-1</towerPattern1>\n"
    "    <towerNum1>5</towerNum1>\n"
    "  </TowerInfo>\n"
    "  <PokerInfo>\n"
    "    <tilePosition>31</tilePosition>\n"
    "    <cardRank>4</cardRank>\n"
    "    <cardTop>9</cardTop>\n"
    "  </PokerInfo>\n"
    "  <MissionInfo>\n"
    "    <normalChecker>5</normalChecker>\n"
    "    <hardChecker>0</hardChecker>\n"
    "    <hiddenChecker>128</hiddenChecker>\n"
    "    <luckyChecker>215</luckyChecker>\n"
    "  </MissionInfo>\n"
    "</root>\n";

// Swaps the first occurrence only, so the searched text has to be specific enough to hit the right
// element. Text that is not found fails the test and comes back unchanged; without that check a
// case would go on testing the plain sample. ASSERT cannot be used here, as it returns without a
// value and this function returns a string.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SaveFile, WritesTheElementsInTheirOrderAndEncoding) {
    EXPECT_EQ(SaveFile::Write(Sample()), kSampleDocument);
}

TEST(SaveFile, ReadsBackWhatItWrote) {
    SaveFile::ReadResult read = SaveFile::Read(kSampleDocument);
    // ASSERT stops the test before the next line dereferences a game that is not there, and prints
    // the reader's own error.
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_EQ(*read.game, Sample());
}

// The units' records come after every unit's own elements, so a file of an older version (the
// sample has no records) still reads, and its units start with empty records.
TEST(SaveFile, UnitRecordsFollowTheUnitsAndReadBack) {
    SaveGame g = Sample();
    // The records are given in the opposite order to the units. Write pairs them by position, so
    // the one for 23 comes out as entry 0 and the one for 40 as entry 1. The 5000000000 does not
    // fit in 32 bits, which shows that damage keeps its 64-bit width in both directions.
    g.unitRecords = {game::UnitRecord{40, 5000000000LL, 0}, game::UnitRecord{23, 260, 10}};
    const std::string text = SaveFile::Write(g);
    const std::string expected = Replace(kSampleDocument, "    <towerNum1>5</towerNum1>\n",
                                         "    <towerNum1>5</towerNum1>\n"
                                         "    <towerDealt0>260</towerDealt0>\n"
                                         "    <towerKills0>10</towerKills0>\n"
                                         "    <towerDealt1>5000000000</towerDealt1>\n"
                                         "    <towerKills1>0</towerKills1>\n");
    EXPECT_EQ(text, expected);
    SaveFile::ReadResult read = SaveFile::Read(text);
    ASSERT_TRUE(read.game) << read.error;
    // Read back in the units' order.
    EXPECT_EQ(read.game->unitRecords, (std::vector<game::UnitRecord>{{23, 260, 10}, {40, 5000000000LL, 0}}));
    // Records are optional, but one that is present must hold valid numbers that are not negative.
    // Only the shared start of the element's path is checked, because the cases fail on different
    // elements.
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"<towerDealt0>260<", "<towerDealt0>-1<"},
                                                          {"<towerDealt0>260<", "<towerDealt0>26x<"},
                                                          {"<towerKills1>0<", "<towerKills1>-2<"}}) {
        SaveFile::ReadResult bad = SaveFile::Read(Replace(text, from, to));
        EXPECT_FALSE(bad.game) << to;
        EXPECT_NE(bad.error.find("root/TowerInfo/tower"), std::string::npos) << bad.error;
    }
}

TEST(SaveFile, ElevenUnitsNameTheirElementsWithTheEntryNumber) {
    SaveGame g = Sample();
    g.towerInfo.clear();
    // Entry 10 is the first with a two-digit number in its element names. Its values are position
    // 10, index 10 % 14 = 10, pattern 10 % 4 = 2 and number 10 + 1 = 11, as looked for below.
    for (int i = 0; i < 11; ++i) g.towerInfo.push_back(towerPair{i, i % 14, i % 4, i + 1});
    std::string text = SaveFile::Write(g);
    for (const char* e : {"<towerPosition10>10</towerPosition10>", "<towerIndex10>10</towerIndex10>",
                          "<towerPattern10>2</towerPattern10>", "<towerNum10>11</towerNum10>"})
        EXPECT_NE(text.find(e), std::string::npos) << e;
    // Entry 9's four elements all come before entry 10's.
    EXPECT_LT(text.find("<towerNum9>"), text.find("<towerPosition10>"));
    SaveFile::ReadResult read = SaveFile::Read(text);
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_EQ(read.game->towerInfo, g.towerInfo);
}

// Every element is written whole with the widest numbers its value and its entry number can take.
TEST(SaveFile, TheWidestNumbersAreWrittenWhole) {
    // The lowest int takes the most characters an int can need, 11 with its sign.
    constexpr int kLow = std::numeric_limits<int>::min();
    SaveGame g = Sample();
    g.gold = kLow;
    g.lucky = std::numeric_limits<int>::max();
    g.reinforceAmount[1] = kLow;
    // Twelve units bring the entry number to two digits, so towerPosition11 joins a long name with
    // the longest value.
    g.towerInfo.assign(12, towerPair{kLow, kLow, kLow, kLow});
    // The record has the same position as the units, so it is matched and written under entry 0.
    // This text is not read back, since Read refuses negative records.
    g.unitRecords = {game::UnitRecord{kLow, std::numeric_limits<long long>::min(), kLow}};
    const std::string text = SaveFile::Write(g);
    for (const char* e :
         {"    <Gold>-2147483648</Gold>\n", "    <luckyChecker>2147483647</luckyChecker>\n",
          "    <ReinforceDiamond>-2147483648</ReinforceDiamond>\n",
          "    <towerPosition11>-2147483648</towerPosition11>\n",
          "    <towerDealt0>-9223372036854775808</towerDealt0>\n", "    <towerKills0>-2147483648</towerKills0>\n"})
        EXPECT_NE(text.find(e), std::string::npos) << e;
    // A std::string can carry null characters in its middle, and the searches above would still
    // succeed around them. One here would mean that more than the written characters had been
    // copied.
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST(SaveFile, NoUnitsWriteACountOfZeroAndNoUnitElements) {
    SaveGame g = Sample();
    g.towerInfo.clear();
    std::string text = SaveFile::Write(g);
    EXPECT_NE(text.find("<TowerCount>0</TowerCount>"), std::string::npos);
    // The search leaves out the entry number, so it would find a position element of any unit.
    // TowerCount does not match it.
    EXPECT_EQ(text.find("towerPosition"), std::string::npos);
    SaveFile::ReadResult read = SaveFile::Read(text);
    ASSERT_TRUE(read.game);
    EXPECT_TRUE(read.game->towerInfo.empty());
    // The reinforcements share the parent element with the units, but they are kept when there are
    // no units.
    EXPECT_EQ(read.game->reinforceAmount, g.reinforceAmount);
}

TEST(SaveFile, AClosedHandBoardIsWrittenFalseAndItsHandIsNeverRead) {
    SaveGame g = Sample();
    g.pokerIsActive = false;
    EXPECT_NE(SaveFile::Write(g).find("<PokerIsActive>False</PokerIsActive>"), std::string::npos);
    std::string text = Replace(kSampleDocument, "<PokerIsActive>True", "<PokerIsActive>False");
    // A rank that is no number and a missing tile would each fail the read if the board were open.
    // That the read succeeds shows that the flag is looked at before the hand.
    text = Replace(text, "<cardRank>4</cardRank>", "<cardRank>four</cardRank>");
    text = Replace(text, "<tilePosition>31</tilePosition>", "");
    SaveFile::ReadResult read = SaveFile::Read(text);
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_FALSE(read.game->pokerIsActive);
    // With the hand skipped, the tile stays at its default of -1 instead of the sample's 31.
    EXPECT_EQ(read.game->tilePosition, -1);
}

// A parent that is missing keeps its defaults: no error, and the rest of the file is read.
TEST(SaveFile, MissingParentsKeepTheirDefaults) {
    struct Case {
        const char* parent;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*expect)(const SaveGame&);
    };
    // Each case checks the defaults of the parent that was removed; the first two also check a
    // value from a parent that is still there, such as gold 1234 without TowerInfo. In the
    // PokerInfo case the board is still marked open, yet losing the whole parent is no error,
    // while losing one child of it is.
    const std::vector<Case> cases = {
        {"GameInfo",
         [](const SaveGame& g) {
             EXPECT_EQ(g.gold, 5000);
             EXPECT_EQ(g.hp, 20);
             EXPECT_EQ(g.currentWave, 1);
             EXPECT_EQ(g.mana, 0);
             EXPECT_FALSE(g.pokerIsActive);
             EXPECT_FALSE(g.hasGameInfo);
             EXPECT_EQ(g.towerInfo.size(), 2u);
         }},
        {"TowerInfo",
         [](const SaveGame& g) {
             EXPECT_TRUE(g.towerInfo.empty());
             EXPECT_EQ(g.reinforceAmount, (std::array<int, 4>{-1, -1, -1, -1}));
             EXPECT_EQ(g.gold, 1234);
         }},
        {"PokerInfo", [](const SaveGame& g) { EXPECT_EQ(g.tilePosition, -1); }},
        {"MissionInfo",
         [](const SaveGame& g) {
             EXPECT_EQ(g.missionChecker, (std::array<int, 3>{0, 0, 0}));
             EXPECT_EQ(g.lucky, 0);
         }},
    };
    for (const Case& c : cases) {
        std::string text = kSampleDocument;
        // The cut runs from the indent of the opening tag to the newline after the closing tag, so
        // the parent goes with all its children and the document still parses.
        size_t from = text.find(std::string("  <") + c.parent + ">");
        std::string close = std::string("</") + c.parent + ">\n";
        size_t to = text.find(close) + close.size();
        text.erase(from, to - from);
        SaveFile::ReadResult read = SaveFile::Read(text);
        ASSERT_TRUE(read.game) << c.parent << ": " << read.error;
        c.expect(*read.game);
    }
}

// A missing child of a present parent, text that is no number or flag, or a document that does
// not parse fails the whole read, naming what stopped it.
TEST(SaveFile, BadValuesFailTheReadAndNameTheElement) {
    struct Case {
        const char* from;
        const char* to;
        const char* named;
    };
    // A TowerCount of 3 makes the reader ask for a third unit, and the first element it misses is
    // towerPosition2. A number outside the range of int, such as 99999999999, is reported in the
    // same words as text that is no number. The last two cases leave tags that do not match, so no
    // element can be named.
    const std::vector<Case> cases = {
        {"<Gold>1234</Gold>", "", "root/GameInfo/Gold is missing"},
        {"<PokerIsActive>True</PokerIsActive>", "", "root/GameInfo/PokerIsActive is missing"},
        {"<ReinforceHeart>0</ReinforceHeart>", "", "root/TowerInfo/ReinforceHeart is missing"},
        {"<towerNum1>5</towerNum1>", "", "root/TowerInfo/towerNum1 is missing"},
        {"<TowerCount>2</TowerCount>", "<TowerCount>3</TowerCount>", "root/TowerInfo/towerPosition2 is missing"},
        {"<cardTop>9</cardTop>", "", "root/PokerInfo/cardTop is missing"},
        {"<luckyChecker>215</luckyChecker>", "", "root/MissionInfo/luckyChecker is missing"},
        {"<HP>17</HP>", "<HP>seventeen</HP>", "root/GameInfo/HP: \"seventeen\" is not a number"},
        {"<Mana>350</Mana>", "<Mana>3.5</Mana>", "root/GameInfo/Mana: \"3.5\" is not a number"},
        {"<Mana>350</Mana>", "<Mana>+350</Mana>", "root/GameInfo/Mana: \"+350\" is not a number"},
        {"<Mana>350</Mana>", "<Mana></Mana>", "root/GameInfo/Mana: \"\" is not a number"},
        {"<Gold>1234</Gold>", "<Gold>99999999999</Gold>", "root/GameInfo/Gold: \"99999999999\" is not a number"},
        {"<towerIndex0>3</towerIndex0>", "<towerIndex0>3x</towerIndex0>",
         "root/TowerInfo/towerIndex0: \"3x\" is not a number"},
        {"<PokerIsActive>True</PokerIsActive>", "<PokerIsActive>1</PokerIsActive>",
         "root/GameInfo/PokerIsActive: \"1\" is not True or False"},
        {"<hardChecker>0</hardChecker>", "<hardChecker>-</hardChecker>",
         "root/MissionInfo/hardChecker: \"-\" is not a number"},
        {"</root>", "", "the document does not parse"},
        {"<root>", "<saved>", "the document does not parse"},
    };
    for (const Case& c : cases) {
        SaveFile::ReadResult read = SaveFile::Read(Replace(kSampleDocument, c.from, c.to));
        EXPECT_FALSE(read.game) << c.from << " -> " << c.to;
        // A search is used instead of equality, so the message may hold more text around the named
        // part.
        EXPECT_NE(read.error.find(c.named), std::string::npos) << read.error;
    }
    SaveFile::ReadResult empty = SaveFile::Read("");
    EXPECT_FALSE(empty.game);
    // This document parses, but its top element has another name, so it gets its own error and not
    // the one for a parse failure.
    SaveFile::ReadResult other = SaveFile::Read("<?xml version=\"1.0\"?><saved/>");
    EXPECT_EQ(other.error, "the document has no root element");
}

TEST(SaveFile, TheModeOfTheLastGameInfoOrMinusOne) {
    struct Case {
        std::string document;
        int mode;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>";
    // Negative or unreadable modes, a missing GameInfo and a document that does not parse all give
    // -1, so a caller cannot tell them apart. Of two GameInfo elements the later one wins, giving
    // 9 and not 4. The mode 12 is readable, but its root is never closed, so it is not returned.
    const std::vector<Case> cases = {
        {kSampleDocument, 1},
        {Replace(kSampleDocument, "<GameMode>1<", "<GameMode>-3<"), -1},
        {Replace(kSampleDocument, "<GameMode>1<", "<GameMode>hard<"), -1},
        {head + "<root><TowerInfo/></root>", -1},
        {head + "<root><GameInfo><GameMode>4</GameMode></GameInfo>"
                "<GameInfo><GameMode>9</GameMode></GameInfo></root>",
         9},
        {head + "<root><GameInfo><GameMode>12</GameMode></GameInfo>", -1},
        {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFile::ReadGameMode(c.document), c.mode) << c.document;
}

TEST(SaveFile, NumbersAreStrictDecimals) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // White space around the number is allowed, but not between the sign and the digits, and a
    // plus sign is refused. One past the largest int gives no value instead of wrapping round. The
    // lowest int is spelled as a subtraction because the literal 2147483648 does not fit in an
    // int.
    const std::vector<Case> cases = {
        {"0", 0},
        {"-1", -1},
        {" 42\n", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"- 1", std::nullopt},
        {"+1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFile::ParseInt(c.text), c.value) << c.text;
}

}  // namespace
