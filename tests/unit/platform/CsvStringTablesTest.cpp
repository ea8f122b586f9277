/*
 * Checks the path from CSV text to a translated string. CsvReader::Parse splits text into records
 * that remember their starting line, and CsvStringTables builds tables with the columns key, en,
 * ko, ja and zh from CSV text or from a folder of files. Get then looks a key up in the current
 * locale, with English and finally the key itself as fallbacks. Line numbers matter throughout,
 * because load errors and Validate point translators to the row to mend.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/CsvReader.h"
#include "platform/CsvStringTables.h"

using platform::CsvReader;
using platform::CsvStringTables;
using platformtest::LogCapture;
using platformtest::TempFolder;
using platformtest::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the line numbers so that the fields can be compared as plain nested vectors; the lines are
// compared separately.
Rows FieldsOf(const CsvReader::Result& result) {
    Rows rows;
    for (auto& record : result.records) rows.push_back(record.fields);
    return rows;
}

TEST(CsvReader, ReadsRecordsTheWayRfc4180WritesThem) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"byte order mark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}, {1}},
        {"quoted comma", "\"Hello, world\",x\n", {{"Hello, world", "x"}}, {1}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}, {1}},
        {"line break in a field", "k,\"one\ntwo\"\nnext,x\n", {{"k", "one\ntwo"}, {"next", "x"}}, {1, 3}},
        {"CRLF in a field reads as LF", "k,\"one\r\ntwo\"\r\n", {{"k", "one\ntwo"}}, {1}},
        {"empty fields", ",,\n", {{"", "", ""}}, {1}},
        {"empty quoted field", "\"\",a\n", {{"", "a"}}, {1}},
        {"empty lines are skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
        {"quote inside an unquoted field is text", "5\" card,x\n", {{"5\" card", "x"}}, {1}},
        {"UTF-8 text", "키,カード,卡牌\n", {{"키", "カード", "卡牌"}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsvReader::Result result = CsvReader::Parse(c.text);
        // None of these texts is malformed, not even a missing final line break or a quote in the
        // middle of an unquoted field.
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(FieldsOf(result), c.rows);
        std::vector<int> lines;
        for (auto& record : result.records) lines.push_back(record.line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(CsvStringTables, MalformedTextIsReportedWithFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"wrong header", "key,en,ko,ja\nA,a,b,c\n", {"etc.csv:1: the first row must be key,en,ko,ja,zh"}},
        {"empty file", "", {"etc.csv:1: the first row must be key,en,ko,ja,zh"}},
        {"unterminated quote",
         "key,en,ko,ja,zh\nA,a,b,c,d\nB,\"open,b,c,d\nC,a,b,c,d\n",
         {"etc.csv:3: unterminated quoted field"}},
        {"text after a closing quote",
         "key,en,ko,ja,zh\nA,\"a\"b,b,c,d\n",
         {"etc.csv:2: text after the closing quote of a field"}},
        {"rows with the wrong number of fields, counted after a multi-line field",
         "key,en,ko,ja,zh\nA,\"two\nlines\",b,c,d\nB,a,b,c\nC,a,b,c,d,e\n",
         {"etc.csv:4: expected 5 fields, found 4", "etc.csv:5: expected 5 fields, found 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsvStringTables strings;
        EXPECT_EQ(strings.LoadTable("etc", c.text, "etc.csv"), c.errors);
        EXPECT_FALSE(strings.Has("etc", "A"));  // a malformed file gives no table at all
    }
}

const char* const kTitleCsv =
    "key,en,ko,ja,zh\n"
    "Start,Start,시작,スタート,开始\n"
    "Quote,\"Deal, then \"\"check\"\"\",\"딜, 체크\",,\n"
    "Lines,\"one\ntwo\",,,\n";

TEST(CsvStringTables, TextFollowsTheLocaleAndFallsBackToEnglish) {
    CsvStringTables strings;
    ASSERT_THAT(strings.LoadTable("Title", kTitleCsv, "Title.csv"), IsEmpty());
    struct Case {
        int locale;
        const char* key;
        const char* text;
    };
    // Locale numbers follow the column order after the key: 0 en, 1 ko, 2 ja, 3 zh. Quote has no
    // ja text and Lines has no zh text, so those two rows expect the English one.
    const Case cases[] = {
        {0, "Start", "Start"},
        {1, "Start", "시작"},
        {2, "Start", "スタート"},
        {3, "Start", "开始"},
        {0, "Quote", "Deal, then \"check\""},
        {1, "Quote", "딜, 체크"},
        {2, "Quote", "Deal, then \"check\""},
        {3, "Lines", "one\ntwo"},
    };
    for (const Case& c : cases) {
        strings.SetLocale(c.locale);
        EXPECT_EQ(strings.Get("Title", c.key), c.text) << c.locale << " " << c.key;
    }
    // A locale out of range is clamped to the nearest valid one: 7 becomes 3 and -2 becomes 0.
    strings.SetLocale(7);
    EXPECT_EQ(strings.Locale(), 3);
    strings.SetLocale(-2);
    EXPECT_EQ(strings.Locale(), 0);
}

TEST(CsvStringTables, AMissingKeyOrTableGivesTheKeyAndOneLogLine) {
    CsvStringTables strings;
    ASSERT_THAT(strings.LoadTable("Title", kTitleCsv, "Title.csv"), IsEmpty());
    LogCapture log;
    // The key is asked for twice but logged once, so a label that is read again and again cannot
    // flood the log.
    EXPECT_EQ(strings.Get("Title", "NoSuchKeyForThisTest"), "NoSuchKeyForThisTest");
    EXPECT_EQ(strings.Get("Title", "NoSuchKeyForThisTest"), "NoSuchKeyForThisTest");
    EXPECT_EQ(strings.Get("NoSuchTableForThisTest", "Start"), "Start");
    EXPECT_FALSE(strings.Has("Title", "NoSuchKeyForThisTest"));
    // The list is exact, so it also shows that Has logs nothing for a key that is not there.
    EXPECT_THAT(log.lines, ElementsAre("Strings: no text for Title/NoSuchKeyForThisTest",
                                       "Strings: no text for NoSuchTableForThisTest/Start"));
}

TEST(CsvStringTables, LoadsEveryCsvFileOfAFolderAndReportsTheBadOnes) {
    TempFolder folder;
    // The table name is the file name without .csv, spaces included. This file also has a byte
    // order mark and CRLF line ends, which must not become part of the first header field or the
    // last text.
    WriteFile(folder.path / "Grade Tower.csv",
              "\xEF\xBB\xBFkey,en,ko,ja,zh\r\nTop,High card,하이카드,ハイカード,高牌\r\n");
    WriteFile(folder.path / "etc.csv", "key,en,ko,ja,zh\nWave,WAVE,웨이브,ウェーブ,波次\n");
    WriteFile(folder.path / "Tip.csv", "key,en,ko,ja,zh\nTip1,\"never closed\n");
    WriteFile(folder.path / "readme.txt", "not,a,table\n");

    CsvStringTables strings;
    std::vector<std::string> errors = strings.Load(folder.path);
    ASSERT_EQ(errors.size(), 1u);
    // The error carries the full path here, while LoadTable uses whatever file name it is given.
    // One bad file does not keep the others from loading.
    EXPECT_EQ(errors[0], (folder.path / "Tip.csv").string() + ":2: unterminated quoted field");
    strings.SetLocale(1);
    EXPECT_EQ(strings.Get("Grade Tower", "Top"), "하이카드");
    EXPECT_EQ(strings.Get("etc", "Wave"), "웨이브");
    EXPECT_FALSE(strings.Has("Tip", "Tip1"));
    EXPECT_FALSE(strings.Has("readme", "not"));

    // A folder that does not exist gives an error naming it, rather than an exception or an empty
    // list.
    EXPECT_THAT(strings.Load(folder.path / "missing"), ElementsAre(HasSubstr("missing")));
}

TEST(CsvStringTables, ValidateListsEveryMissingTranslationAndRepeatedKey) {
    CsvStringTables strings;
    ASSERT_THAT(strings.LoadTable("Title", kTitleCsv + std::string("Start,Again,,,\n"), "Title.csv"), IsEmpty());
    EXPECT_EQ(strings.Get("Title", "Start"), "Start");  // the first of two rows counts
    // Entries come in row order, then column order. The second Start row lacks three translations
    // as well, but is listed just once, as a repeat.
    EXPECT_THAT(
        strings.Validate(),
        ElementsAre("Title.csv:3: key 'Quote' has no ja text", "Title.csv:3: key 'Quote' has no zh text",
                    "Title.csv:4: key 'Lines' has no ko text", "Title.csv:4: key 'Lines' has no ja text",
                    "Title.csv:4: key 'Lines' has no zh text", "Title.csv:6: key 'Start' is already on line 2"));
}

}  // namespace
