/*
 * Holds the parsers to a strict rule: the whole text must be one number in range, or the result is
 * nullopt. The UTF-8 checks tie three functions together, so that the first bad position, the
 * validity answer and the mended text agree for each sample.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Parse.h"
#include "engine/Utf8.h"

namespace {

TEST(Parse, AWholeNumberIsReadAndAnythingElseIsRefused) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int; one more is refused rather than wrapped or clamped.
    // Spaces and a plus sign are refused too.
    const Case cases[] = {
        {"0", 0},    {"42", 42},   {"-7", -7},  {"2147483647", 2147483647},
        {"3x", {}},  {"x3", {}},   {" 3", {}},  {"3 ", {}},
        {"+3", {}},  {"", {}},     {"-", {}},   {"2147483648", {}},
        {"1.5", {}}, {"0x10", {}}, {"1e3", {}}, {"3\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(engine::ParseLong("-9000000000"), -9000000000L);
    EXPECT_EQ(engine::ParseUnsigned("18446744073709551615"), 18446744073709551615ULL);
    // Refused, not wrapped to the largest unsigned value as strtoull would do.
    EXPECT_EQ(engine::ParseUnsigned("-1"), std::nullopt);
}

TEST(Parse, ADecimalNumberIsFiniteAndWhole) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 1e400 is beyond the range of a double, about 1.8e308, so it is refused instead of becoming
    // infinity.
    const Case cases[] = {
        {"2", 2.0},  {"-0.5", -0.5}, {"1e3", 1000.0}, {".25", 0.25}, {"5x", {}}, {"inf", {}}, {"-inf", {}},
        {"nan", {}}, {"1e400", {}},  {"0x1p3", {}},   {" 1", {}},    {"+1", {}}, {"", {}},    {"1.5.2", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Utf8, MalformedSequencesAreFoundAndReplaced) {
    struct Case {
        std::string bytes;
        size_t firstBad;  // npos: well formed
    };
    const size_t ok = std::string::npos;
    const Case cases[] = {
        {"plain", ok},
        {"\xea\xb2\x8c\xec\x9e\x84 \xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0 \xe2\x99\xa0", ok},  // Hangul, kana, a suit
        {"\xf0\x9f\x82\xa1", ok},                                                            // a playing card
        {"a\xff", 1},
        {"\xc3\x28", 0},          // a lead byte without its follower
        {"\xc0\xaf", 0},          // overlong
        {"\xed\xa0\x80", 0},      // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"ok\xe2\x82", 2},        // cut short
    };
    for (const Case& c : cases) {
        // For well-formed text the function returns the text's size, not npos. A sequence cut
        // short is reported at its lead byte, which is 2 in the last sample.
        const size_t expected = c.firstBad == ok ? c.bytes.size() : c.firstBad;
        EXPECT_EQ(engine::FirstInvalidUtf8(c.bytes), expected) << c.bytes;
        EXPECT_EQ(engine::IsValidUtf8(c.bytes), c.firstBad == ok) << c.bytes;
        const std::string mended = engine::ToValidUtf8(c.bytes);
        EXPECT_TRUE(engine::IsValidUtf8(mended)) << c.bytes;
        if (c.firstBad == ok) {
            EXPECT_EQ(mended, c.bytes);
        }
    }
    // The literal is split because a hex escape would take the b as another digit. The bytes ef bf
    // bd are U+FFFD, put in place of the bad byte.
    EXPECT_EQ(engine::ToValidUtf8("a\xff"
                                  "b"),
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
