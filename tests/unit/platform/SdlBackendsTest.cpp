/*
 * Runs the SDL video, text, event and audio backends under SDL's dummy drivers, so neither a
 * display nor a sound card is needed. Drawing tests share a fixture that opens a new window: they
 * begin a frame, draw, end it, read the back buffer as RGB and then probe single points or the
 * bounding box of bright ink. Event tests push SDL events and pump them into an engine::Input one
 * frame at a time. Audio tests write short WAV files, play them by name and ask SDL_mixer for the
 * resulting state. The driver is chosen through environment variables, which must be set before
 * SDL opens the device.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "ScratchFiles.h"
#include "engine/Log.h"
#include "platform/SdlAudio.h"
#include "platform/SdlEvents.h"
#include "platform/SdlSystem.h"
#include "platform/SdlTextLayout.h"
#include "platform/SdlTransformCache.h"
#include "platform/SdlVideo.h"

using engine::Color;
using engine::ScreenRect;
using engine::TextAlign;

namespace {

// SDL reads these variables when it starts the video or audio subsystem, so this has to run first.
// The final 1 overwrites a value already present, such as the "no-such-driver" another test in the
// same process may have set.
void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Collects log lines for as long as it lives. Sink and quiet flag are global to the log, so two
// captures must not overlap: the first one destroyed would remove the other's sink.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::SetQuiet(true);
        // The sink holds this object's address. A copy would not receive the lines, and the
        // destructor must unset the sink before the vector goes away.
        engine::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    int Count(std::string_view prefix) const {
        int n = 0;
        // rfind with position 0 can only match at the start of the line, so this counts lines
        // beginning with the prefix and does not search the rest of them.
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

// Plain ints, so that sums and differences of channels do not wrap at 255.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The back buffer as drawn so far, read the way a screenshot reads it.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;

    // Must run before the frame is presented, because SDL promises nothing about the back buffer's
    // content afterwards. Rows are packed without padding: the pitch passed is exactly w * 3.
    static Pixels Read(SDL_Renderer* r) {
        Pixels p;
        SDL_GetRendererOutputSize(r, &p.w, &p.h);
        p.rgb.resize(size_t(p.w) * p.h * 3);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, p.rgb.data(), p.w * 3);
        return p;
    }
    // Converts to RGB24 first, so the file's own pixel format does not matter. The caller still
    // owns s; only the converted copy is freed here.
    static Pixels FromSurface(SDL_Surface* s) {
        Pixels p;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        p.w = rgb->w;
        p.h = rgb->h;
        p.rgb.resize(size_t(p.w) * p.h * 3);
        // Copied row by row because a surface may pad its rows: two RGB pixels take 6 bytes, while
        // the pitch may be 8.
        for (int y = 0; y < p.h; ++y)
            std::memcpy(&p.rgb[size_t(y) * p.w * 3], static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch, p.w * 3);
        SDL_FreeSurface(rgb);
        return p;
    }
    // Does no bounds check, so x and y must lie inside the image. In an image 10 wide, (2, 1)
    // starts at byte (1 * 10 + 2) * 3 = 36.
    Rgb At(int x, int y) const {
        const uint8_t* q = &rgb[(size_t(y) * w + x) * 3];
        return {q[0], q[1], q[2]};
    }
    // Bounding box of the pixels brighter than the threshold inside the area.
    SDL_Rect Ink(SDL_Rect area, int threshold = 160) const {
        // The box starts inside out, so the first bright pixel sets all four edges. If none is
        // found x1 stays -1, which is how an empty area is recognised below.
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                Rgb c = At(x, y);
                // Compares the sum of the channels, so the default needs more than 480. White text
                // passes with 765, while pure red (255) and the clear colour (26 + 26 + 77 = 129)
                // do not count as ink.
                if (c.r + c.g + c.b > threshold * 3) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
        // Both edges are inclusive, hence the + 1: ink from column 10 to 19 is 10 wide. No ink
        // gives a width of 0, which callers test for.
        return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // Stricter than Ink: the sum must exceed 600, an average above 200, so mostly the solid inside
    // of white glyphs counts and not their soft edges.
    int CountBright(SDL_Rect area) const {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                Rgb c = At(x, y);
                n += c.r + c.g + c.b > 600;
            }
        return n;
    }
};

// The tolerance absorbs rounding in blending and colour conversion. Channels are checked
// separately, so a failure names the one that is off and where.
void ExpectColour(const Pixels& p, int x, int y, Rgb want, int tolerance = 3) {
    Rgb got = p.At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

// Tests run side by side in separate processes: each process gets its own file names.
std::filesystem::path TempPath(const std::string& name) {
    return testsupport::ScratchPath(name);
}

// One decoded UTF-8 code point at a time.
std::vector<uint32_t> CodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The lead byte alone gives the length, and nothing checks the bytes that follow, so the
        // string must be valid UTF-8.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: for n = 3 the mask is 0xFF >> 4 = 0x0F. The
        // spade E2 99 A0 starts as 2, becomes 0x99 with the second byte and 0x2660 with the third.
        uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Latin, Hangul, katakana and Chinese characters, then the card suits, so a font that lacks one of
// these groups is noticed.
const std::vector<std::string> kScripts = {"Deckbound", "덱바운드", "デッキ", "卡牌", "♠♥♦♣"};
constexpr Color kClear{0.1f, 0.1f, 0.3f, 1.0f};
// kClear in bytes: 0.1 * 255 = 25.5 and 0.3 * 255 = 76.5, rounded up. The tolerance of
// ExpectColour covers a renderer that rounds down.
constexpr Rgb kClearRgb{26, 26, 77};

// Gives each test its own window and renderer. The fixture outlives the test body, so text objects
// and caches that a test builds on Sdl() are destroyed before the renderer they use.
class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseDummyDrivers();
        video = platform::SdlVideo::Create({1280, 720, true, "Deckbound"});
        // A fatal failure in SetUp makes GoogleTest skip the body, so tests can use video without
        // checking it.
        ASSERT_NE(video, nullptr);
    }
    platform::SdlRenderer& R() { return video->Renderer(); }
    // Looks up the renderer belonging to the window. It stays owned by video and must not be
    // destroyed by a test.
    SDL_Renderer* Sdl() { return SDL_GetRenderer(video->Window()); }
    // The frame as drawn so far, ended as the engine ends it before reading it back.
    Pixels Shown() {
        R().EndFrame();
        return Pixels::Read(Sdl());
    }

    std::unique_ptr<platform::SdlVideo> video;
};

TEST_F(SdlVideoTest, AScreenshotHoldsTheRectsAndTextInAllFourScriptsAsDrawn) {
    // The exact colours below assume software rendering, so the test stops here if another
    // renderer was chosen.
    ASSERT_TRUE(video->Software());
    EXPECT_EQ(R().Width(), 1280);
    EXPECT_EQ(R().Height(), 720);
    ASSERT_TRUE(R().Text().Available());

    R().BeginFrame(kClear);
    R().FillRect({100, 40, 200, 100}, {1, 0, 0, 1});
    R().FillRect({400, 40, 100, 100}, Color::White());
    // Half-transparent green over the white square just drawn: red and blue fall to 255 * 0.5,
    // about 128, and green stays 255. That is the colour expected at (450, 90).
    R().FillRect({400, 40, 100, 100}, {0, 1, 0, 0.5f});
    // Rows are 100 pixels apart and 80 high, starting at 180; the fifth ends at 660, inside the
    // 720 of the window. The check further down uses the same rows.
    for (size_t i = 0; i < kScripts.size(); ++i)
        R().DrawText(kScripts[i], 48, {40, 180.0f + 100.0f * i, 1200, 80}, TextAlign::Left, Color::White(), true);
    R().EndFrame();
    std::string path = TempPath("SdlBackendsTest_screenshot.png").string();
    // Saved after EndFrame and before Present, while the back buffer still holds the finished
    // frame.
    ASSERT_TRUE(R().SaveScreenshot(path));
    R().Present();

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    Pixels shot = Pixels::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot.w, 1280);
    ASSERT_EQ(shot.h, 720);
    ExpectColour(shot, 5, 5, kClearRgb);
    ExpectColour(shot, 200, 90, {255, 0, 0});
    ExpectColour(shot, 450, 90, {128, 255, 128});
    // Enough bright pixels show that something was drawn, the left edge shows the alignment, and
    // the height rules out a thin line or specks.
    for (size_t i = 0; i < kScripts.size(); ++i) {
        SDL_Rect row{40, 180 + 100 * int(i), 1200, 80};
        SDL_Rect ink = shot.Ink(row);
        EXPECT_GT(shot.CountBright(row), 150) << kScripts[i];
        EXPECT_GE(ink.x, 36) << kScripts[i];  // left aligned, give or take the glyph's side bearing
        EXPECT_LE(ink.x, 52) << kScripts[i];
        EXPECT_GT(ink.h, 20) << kScripts[i];
    }

    // Tofu boxes would also light pixels: the font itself must have every glyph.
    TTF_Font* font = TTF_OpenFontIndex(R().Text().FontPath().c_str(), 20, 0);
    ASSERT_NE(font, nullptr);
    for (const std::string& s : kScripts)
        for (uint32_t cp : CodePoints(s)) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << s << " U+" << std::hex << cp;
    TTF_CloseFont(font);
}

TEST_F(SdlVideoTest, TextIsAlignedInItsBoxCentredVerticallyAndWrappedWhenTooWide) {
    struct Case {
        TextAlign align;
        int expectedLeft, expectedRight;  // -1: not checked
    };
    // The expectations derive from this box: right edge 200 + 800 = 1000, horizontal centre 200 +
    // 400 = 600, vertical centre 200 + 60 = 260.
    const ScreenRect box{200, 200, 800, 120};
    for (Case c : {Case{TextAlign::Left, 200, -1}, Case{TextAlign::Right, -1, 1000}, Case{TextAlign::Centre, -1, -1}}) {
        R().BeginFrame(Color::Black());
        R().DrawText("Deckbound", 40, box, c.align, Color::White(), false);
        SDL_Rect ink = Shown().Ink({0, 0, 1280, 720});
        // Without ink the box is all zeros and the position checks would only give confusing
        // failures, so stop here.
        ASSERT_GT(ink.w, 0);
        if (c.expectedLeft >= 0) {
            EXPECT_NEAR(ink.x, c.expectedLeft, 5);
        }
        if (c.expectedRight >= 0) {
            EXPECT_NEAR(ink.x + ink.w, c.expectedRight, 5);
        }
        if (c.align == TextAlign::Centre) {
            EXPECT_NEAR(ink.x + ink.w / 2.0, 600, 4);
        }
        // Letters do not fill their line evenly above and below, so the ink's middle may lie some
        // pixels away from the middle of the box.
        EXPECT_NEAR(ink.y + ink.h / 2.0, 260, 8);
    }

    R().BeginFrame(Color::Black());
    // The box is too narrow for the three words on one line but high enough for several lines. The
    // ink must end by 200 + 260 = 460, with 2 pixels of slack.
    R().DrawText("Deckbound Deckbound Deckbound", 40, {200, 100, 260, 400}, TextAlign::Left, Color::White(), false);
    SDL_Rect wrapped = Shown().Ink({0, 0, 1280, 720});
    EXPECT_LE(wrapped.x + wrapped.w, 200 + 260 + 2);
    EXPECT_GT(wrapped.h, 80);  // more than one line
}

// The font is set to each text's size as it is rasterised: a size or an outline must not stay
// behind for the next text. (Changing the alignment makes a new text of the same ink.)
TEST_F(SdlVideoTest, TextsOfDifferentSizesAndOutlinesTakeTurnsWithoutLeavingTheirSizeBehind) {
    // The height of what differs from a grey ground: the white fill and the dark outline.
    auto inkHeight = [&](float size, TextAlign align, bool outline) {
        R().BeginFrame({0.5f, 0.5f, 0.5f, 1});
        R().DrawText("Deckbound", size, {20, 20, 1200, 400}, align, Color::White(), outline);
        const Pixels p = Shown();
        int top = p.h, bottom = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                Rgb c = p.At(x, y);
                // Distance from the grey 128 over three channels: white gives 381 and black 384,
                // so fill and outline both count. An edge pixel blended less than about 40 percent
                // does not.
                if (std::abs(c.r - 128) + std::abs(c.g - 128) + std::abs(c.b - 128) > 150)
                    top = std::min(top, y), bottom = std::max(bottom, y);
            }
        // If nothing was drawn, this gives -1 - 720 + 1 = -720, which cannot satisfy the
        // comparisons below.
        return bottom - top + 1;
    };
    // The two plain heights are the reference for the later calls, which alternate between 20 and
    // 60 so that each one follows a text of the other size.
    const int small = inkHeight(20, TextAlign::Left, false);
    const int large = inkHeight(60, TextAlign::Left, false);
    // 60 is three times 20, and so must the ink height be; the 4 pixels allow for the small height
    // being rounded before it is multiplied.
    EXPECT_NEAR(large, 3 * small, 4);
    EXPECT_NEAR(inkHeight(20, TextAlign::Right, false), small, 1);
    // An outline widens the ink at the top and at the bottom, hence twice its thickness.
    EXPECT_NEAR(inkHeight(60, TextAlign::Right, true), large + 2 * platform::SdlText::OutlinePixels(60), 2);
    EXPECT_NEAR(inkHeight(60, TextAlign::Centre, false), large, 1);
    EXPECT_NEAR(inkHeight(20, TextAlign::Centre, true), small + 2 * platform::SdlText::OutlinePixels(20), 2);
}

TEST_F(SdlVideoTest, ColourAndFadingAreAppliedWhenDrawingSoTheCacheIsReusedAndBounded) {
    // Draws the same text in the given colour and returns the strongest red and the strongest
    // other channel in its box. Taking the maximum finds the solid inside of the glyphs and
    // ignores soft edges and the dark outline.
    auto redAt = [&](Color c) {
        R().BeginFrame(Color::Black());
        R().DrawText("Deckbound", 60, {0, 0, 640, 200}, TextAlign::Centre, c, true);
        Pixels p = Shown();
        int maxRed = 0, maxOther = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 640; ++x) {
                Rgb px = p.At(x, y);
                maxRed = std::max(maxRed, px.r);
                maxOther = std::max({maxOther, px.g, px.b});
            }
        return std::pair{maxRed, maxOther};
    };
    // Counted relative to this value, so texts rasterised before do not matter.
    int before = R().Text().RasterisedCount();
    auto [red, other] = redAt({1, 0, 0, 1});
    EXPECT_GT(red, 240);
    EXPECT_LT(other, 10);
    auto [fadedRed, fadedOther] = redAt({1, 0, 0, 0.5f});
    // Over black, half alpha leaves 255 * 0.5, about 128, of the red.
    EXPECT_NEAR(fadedRed, 128, 8);
    EXPECT_LT(fadedOther, 10);
    EXPECT_EQ(R().Text().RasterisedCount(), before + 1);  // one rasterisation for both

    // A separate text object with room for two texts, so that eviction can be provoked with three
    // letters.
    platform::SdlText small(Sdl(), platform::SdlText::DefaultFontPaths(), 2);
    auto draw = [&](const char* s) { small.Draw(s, 20, {0, 0, 400, 50}, TextAlign::Left, Color::White(), false); };
    draw("A");
    draw("B");
    // Found in the cache, so the count stays at 2. The use makes A the newer of the two, which
    // leaves B to go when C arrives.
    draw("A");
    EXPECT_EQ(small.RasterisedCount(), 2);
    draw("C");  // evicts B, the least recently used
    draw("A");
    EXPECT_EQ(small.RasterisedCount(), 3);
    // B was evicted and has to be rasterised again, the fourth time in all. C goes in its place,
    // so the cache still holds two.
    draw("B");
    EXPECT_EQ(small.RasterisedCount(), 4);
    EXPECT_EQ(small.CachedCount(), 2u);
}

// A text that fits its box on one line, that wraps into the lines its box holds, that wraps into
// more lines than its box is high (in two scripts), and a free text with no box.
TEST_F(SdlVideoTest, TextLargerThanItsBoxIsReportedOnceLaidOut) {
    struct FitCase {
        const char* text;
        engine::ScreenRect box;
        bool overflows;
    };
    // The second and third cases differ only in height: the same text wraps in the same 160
    // pixels, but its lines fit into 60 and not into 26. A box of size zero sets no limit.
    const std::vector<FitCase> cases = {
        {"Flush", {0, 0, 200, 30}, false},
        {"Royal Straight Flush", {0, 0, 160, 60}, false},
        {"Royal Straight Flush", {0, 0, 160, 26}, true},
        {"ロイヤルストレートフラッシュ", {0, 0, 60, 60}, true},
        {"Unsized", {0, 0, 0, 0}, false},
    };
    platform::SdlText text(Sdl());
    ASSERT_TRUE(text.Available());
    for (const FitCase& c : cases) {
        text.Draw(c.text, 20, c.box, TextAlign::Centre, Color::White(), true);
        // The list is taken after each draw, so a case sees only its own report and not one left
        // by the case before.
        EXPECT_EQ(text.TakeOverflows().size(), c.overflows ? 1u : 0u) << c.text << " in " << c.box.w << "x" << c.box.h;
    }
    // Taking them empties the list.
    EXPECT_TRUE(text.TakeOverflows().empty());
}

TEST_F(SdlVideoTest, WithoutAFontTextIsSkippedAfterOneLogLine) {
    // Set up before the text object, so that a line logged during its construction is counted too.
    LogCapture log;
    platform::SdlText none(Sdl(), {"/nonexistent/font.ttf"});
    EXPECT_FALSE(none.Available());
    R().BeginFrame(Color::Black());
    none.Draw("Deckbound", 40, {0, 0, 400, 100}, TextAlign::Left, Color::White(), true);
    EXPECT_EQ(Shown().Ink({0, 0, 400, 100}).w, 0);
    // Opening the font failed and a draw was attempted, yet there is one line: a missing font must
    // not fill the log frame by frame.
    EXPECT_EQ(log.Count("Text:"), 1);
}

TEST(SdlTextLayout, LinesBreakAtSpacesOrBetweenIdeographsButNotBeforeClosingMarks) {
    struct Case {
        const char* text;
        size_t width;  // in characters
        std::vector<std::string> lines;
    };
    // A run of spaces at a break disappears, a word too long for any line is cut between
    // characters, and empty text still gives one empty line. In the katakana case "デッキ" would fit
    // the width of 3, but then 、 would open the next line, so キ moves down with it; カ moves down
    // in the same way to stay before ー.
    const Case cases[] = {
        {"The quick brown fox", 10, {"The quick", "brown fox"}},
        {"a   b", 1, {"a", "b"}},
        {"카드 다섯 장", 5, {"카드 다섯", "장"}},
        {"五张牌组成一手", 3, {"五张牌", "组成一", "手"}},
        {"デッキ、カード", 3, {"デッ", "キ、", "カード"}},  // no line starts with 、 ッ or ー
        {"「卡牌」", 2, {"「卡", "牌」"}},
        {"Deckbound", 4, {"Deck", "boun", "d"}},
        {"fits", 10, {"fits"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases) {
        auto fits = [&](std::string_view line) {
            size_t n = 0;
            // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and
            // are passed over, so "デッ" is 6 bytes but 2 characters.
            for (unsigned char ch : line) n += (ch & 0xC0) != 0x80;
            return n <= c.width;
        };
        EXPECT_EQ(platform::SdlTextLayout::Wrap(c.text, fits), c.lines) << c.text;
    }
    // CR LF is a single break and leaves no stray CR behind, and a newline at the end opens one
    // more, empty paragraph.
    EXPECT_EQ(platform::SdlTextLayout::Paragraphs("one\r\ntwo\n"), (std::vector<std::string>{"one", "two", ""}));
}

// A 2x2 page: red, green / blue, white.
std::string WriteQuadrantPage() {
    std::string path = TempPath("SdlBackendsTest_page.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // Mapped through the surface's own format, so each packed value can be stored as a whole
    // 32-bit pixel whatever the byte order.
    const uint32_t texels[4] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                                SDL_MapRGBA(s->format, 0, 0, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    // Texel i lies in row i / 2 and column i % 2, four bytes per column: texel 3 is at pitch + 4,
    // the bottom right. Going by the pitch keeps this right if rows are padded.
    for (int i = 0; i < 4; ++i)
        *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (i / 2) * s->pitch + (i % 2) * 4) = texels[i];
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(SdlVideoTest, FramesAreFlippedTurnedAndTintedAndAMissingPageDrawsNothing) {
    LogCapture log;
    // One failing page makes the result false, but the good page stays usable and the missing one
    // keeps its index 1, as the draws below rely on.
    EXPECT_FALSE(R().LoadPages({WriteQuadrantPage(), "/nonexistent/page.png"}));
    EXPECT_EQ(log.Count("Video: cannot load atlas page"), 1);

    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    struct Case {
        const char* name;
        float angle;
        bool flipX, flipY;
        Rgb topLeft, topRight, bottomLeft, bottomRight;
    };
    // Expected colours by corner. Turned clockwise by 90 degrees, the top left moves to the top
    // right, so red lands there, green goes to the bottom right, white to the bottom left and blue
    // to the top left.
    const Case cases[] = {
        {"plain", 0, false, false, red, green, blue, white},
        {"flipX", 0, true, false, green, red, white, blue},
        {"flipY", 0, false, true, blue, white, red, green},
        {"clockwise 90", 90, false, false, blue, red, white, green},
    };
    engine::Frame frame{0, 0, 0, 2, 2};
    for (const Case& c : cases) {
        // The software renderer keeps flipped and turned copies from the second frame on.
        for (int drawn = 0; drawn < 3; ++drawn) {
            SCOPED_TRACE(std::string(c.name) + " frame " + std::to_string(drawn));
            R().BeginFrame(Color::Black());
            R().DrawFrame(frame, {100, 100, 200, 200}, c.angle, c.flipX, c.flipY, Color::White());
            Pixels p = Shown();
            // The 2x2 page is stretched over 100 to 300, so each texel covers 100 pixels. The
            // probes sit in the middle of the quadrants, away from any blending at their borders;
            // (90, 90) lies outside and must stay black.
            ExpectColour(p, 150, 150, c.topLeft, 6);
            ExpectColour(p, 250, 150, c.topRight, 6);
            ExpectColour(p, 150, 250, c.bottomLeft, 6);
            ExpectColour(p, 250, 250, c.bottomRight, 6);
            ExpectColour(p, 90, 90, {0, 0, 0});
        }
    }

    R().BeginFrame(Color::Black());
    R().DrawFrame(frame, {100, 100, 200, 200}, 0, false, false, {1, 1, 0, 0.5f});
    engine::Frame onMissingPage{1, 0, 0, 2, 2};
    R().DrawFrame(onMissingPage, {400, 100, 200, 200}, 0, false, false, Color::White());
    Pixels p = Shown();
    ExpectColour(p, 250, 250, {128, 128, 0}, 4);  // white texel tinted yellow at half alpha
    ExpectColour(p, 500, 200, {0, 0, 0});
}

// A 2x2 page of one colour.
std::string WriteSolidPage(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    // Written as BMP, so loading a page is tried with a second file format besides PNG. An
    // existing file of the same name is overwritten.
    std::string path = TempPath(name).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST_F(SdlVideoTest, PagesANewSceneDoesNotDrawAreLetGoAndDrawnAgainFromTheirFileLater) {
    R().LoadPages({WriteQuadrantPage(), WriteSolidPage("green.bmp", 0, 255, 0), WriteSolidPage("blue.bmp", 0, 0, 255)});
    const engine::Frame quadrants{0, 0, 0, 2, 2}, green{1, 0, 0, 2, 2}, blue{2, 0, 0, 2, 2};
    auto draw = [&](std::vector<const engine::Frame*> frames) {
        R().BeginFrame(Color::Black());
        for (const engine::Frame* f : frames) R().DrawFrame(*f, {100, 100, 50, 50}, 0, false, false, Color::White());
        return Shown();
    };
    // Drawn scaled three times running, so a scaled copy of the quadrants is kept.
    for (int i = 0; i < 3; ++i) draw({&quadrants, &green});
    // Three pages were given but only two were drawn. The blue one is not held yet, since a page
    // takes up memory from its first use.
    EXPECT_EQ(R().PagesHeld(), 2);
    ASSERT_NE(R().Transforms(), nullptr);
    EXPECT_EQ(R().Transforms()->Size(), 1u);

    R().SceneChanged();
    // For kSceneSettleFrames frames the old scene's pages are kept, in case the new scene still
    // draws them. Only the next frame lets the quadrants go, which is why the count is checked on
    // both sides of it.
    for (int i = 0; i < platform::SdlRenderer::kSceneSettleFrames; ++i) draw({&green});
    EXPECT_EQ(R().PagesHeld(), 2);
    draw({&green});
    EXPECT_EQ(R().PagesHeld(), 1);
    EXPECT_EQ(R().Transforms()->Size(), 0u);  // the copies made from it went with it
    EXPECT_EQ(R().Transforms()->Pixels(), 0u);

    // A page decoded now may take the place in memory of the one let go: it shows its own pixels,
    // never a copy kept from the other.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectColour(draw({&blue}), 110, 110, {0, 0, 255}, 0);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Pixels p = draw({&quadrants});
        // The square covers 100 to 150, so a texel is 25 pixels wide: (105, 105) lies in the red
        // one and (145, 145) in the white one.
        ExpectColour(p, 105, 105, {255, 0, 0}, 0);
        ExpectColour(p, 145, 145, {255, 255, 255}, 0);
    }
    // Blue and the quadrants were decoded on demand and green was still held. No scene change came
    // after, so nothing was let go.
    EXPECT_EQ(R().PagesHeld(), 3);
}

TEST_F(SdlVideoTest, APictureDrawnAheadOfItsSceneIsKeptWithItAndDrawnFromItsCopyTheFirstTime) {
    // Pages 0 and 2 come from the same file but are separate pages: each is counted and copied for
    // itself.
    R().LoadPages({WriteQuadrantPage(), WriteSolidPage("green.bmp", 0, 255, 0), WriteQuadrantPage()});
    const engine::Frame quadrants{0, 0, 0, 2, 2}, green{1, 0, 0, 2, 2}, later{2, 0, 0, 2, 2};
    auto draw = [&](std::vector<const engine::Frame*> frames) {
        R().BeginFrame(Color::Black());
        for (const engine::Frame* f : frames) R().DrawFrame(*f, {100, 100, 50, 50}, 0, false, false, Color::White());
        return Shown();
    };
    draw({&green});
    ASSERT_NE(R().Transforms(), nullptr);
    R().DrawAhead(quadrants, {100, 100, 50, 50}, 0, false, false, Color::White());
    R().DrawAhead(quadrants, {300, 100, 50, 50}, 0, false, false, Color::White());  // the same copy
    R().DrawAhead(green, {0, 0, 1280, 720}, 0, false, false, Color{1, 1, 1, 0});    // hidden: nothing
    // Three requests made one copy: the second differs only in position, which is not part of what
    // a copy depends on, and the third has alpha 0.
    EXPECT_EQ(R().Transforms()->Made(), 1u);
    // Readying the quadrants decoded their page, so it is held beside the green one.
    EXPECT_EQ(R().PagesHeld(), 2);

    // Readied before the new scene's first frame, it belongs to that scene though not drawn yet.
    R().SceneChanged();
    // The <= gives one frame more than the settling time, the frame on which pages the scene has
    // not used are let go.
    for (int i = 0; i <= platform::SdlRenderer::kSceneSettleFrames; ++i) draw({&green});
    EXPECT_EQ(R().PagesHeld(), 2);
    Pixels p = draw({&quadrants});
    EXPECT_EQ(R().Transforms()->Made(), 1u);  // no copy made when it is first drawn
    ExpectColour(p, 105, 105, {255, 0, 0}, 0);
    ExpectColour(p, 145, 145, {255, 255, 255}, 0);

    // Asked for while the next scene settles, it waits until the pages that scene does not draw
    // are let go, so the two are not held together.
    R().SceneChanged();
    draw({&green});
    R().DrawAhead(later, {100, 100, 50, 50}, 0, false, false, Color::White());
    // Neither count has moved: the request is only noted, with no page decoded and no copy made.
    EXPECT_EQ(R().Transforms()->Made(), 1u);
    EXPECT_EQ(R().PagesHeld(), 2);
    // Together with the frame drawn above this makes kSceneSettleFrames + 1 frames, so the last
    // one lets the old page go and then serves the waiting request.
    for (int i = 0; i < platform::SdlRenderer::kSceneSettleFrames; ++i) draw({&green});
    EXPECT_EQ(R().Transforms()->Made(), 2u);
    EXPECT_EQ(R().PagesHeld(), 2);  // the quadrants went, the later page came
    draw({&later});
    // The count is unchanged, so the first real draw used the copy that was made ahead.
    EXPECT_EQ(R().Transforms()->Made(), 2u);
}

TEST_F(SdlVideoTest, TurnedCopiesAreKeptForSteadyAnglesOnlyAndWithinTheirBudget) {
    // Loaded directly, so the test owns this texture and destroys it at the end.
    SDL_Texture* page = IMG_LoadTexture(Sdl(), WriteQuadrantPage().c_str());
    ASSERT_NE(page, nullptr);
    engine::Frame frame{0, 0, 0, 2, 2};
    // The budget is 10800 pixels. A 50x50 square turned by 45 degrees has an upright box of about
    // 71x71 = 5041 pixels, at 60 degrees about 69x69 = 4761. These two fit together; a third of
    // similar size does not.
    platform::SdlTransformCache cache(Sdl(), 3 * 60 * 60);
    // Plays one frame: announces it to the cache, draws the page at each angle and returns how
    // many of the draws came from a kept copy.
    auto frameOf = [&](std::vector<float> angles) {
        cache.NextFrame();
        int kept = 0;
        for (float a : angles) kept += cache.Draw(page, frame, {100, 100, 50, 50}, a, SDL_FLIP_NONE);
        return kept;
    };
    EXPECT_EQ(frameOf({30}), 0);  // drawn directly the first time
    EXPECT_EQ(frameOf({30}), 1);
    // Angles are told apart in quarter degrees: 30.1 * 4 = 120.4 rounds to 120, the same step as
    // 30.
    EXPECT_EQ(frameOf({30, 30.1f}), 2);  // the same to a quarter degree
    // Twenty angles, each seen in one frame only. A spinning picture must not make copies that are
    // never used again, so the copy for 30 degrees remains the only one.
    for (float spin = 40; spin < 100; spin += 3) EXPECT_EQ(frameOf({spin}), 0);
    EXPECT_EQ(cache.Size(), 1u);
    // The first sight of these angles, so the result is ignored; they can earn copies from the
    // next frame on.
    frameOf({45, 60, 75});
    // The oldest went to make room; the third does not fit beside the two drawn this frame and is
    // drawn directly, frame after frame, with no copy made anew.
    EXPECT_EQ(frameOf({45, 60, 75}), 2);
    const size_t made = cache.Made();
    EXPECT_EQ(frameOf({45, 60, 75}), 2);
    // Without this check, a cache that throws out and remakes a copy on each frame could still
    // return 2.
    EXPECT_EQ(cache.Made(), made);
    EXPECT_LE(cache.Pixels(), 3u * 60 * 60);
    EXPECT_LT(cache.Size(), 4u);
    SDL_DestroyTexture(page);
}

TEST_F(SdlVideoTest, EventsBecomeInputWithOnePointerEdgePerFrame) {
    platform::SdlSystem system(video.get(), false);
    platform::SdlEvents events(video.get(), &system);
    engine::Input input;
    // Opening the window may have queued events of its own; they are dropped so that the steps
    // below see only what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // SDL_PushEvent copies the event into its queue, so a local one will do. The parameter which
    // is the button, while mouse is the device that SDL calls which.
    auto button = [](Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.which = mouse;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto key = [](SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    struct Step {
        bool pressed, held, released;
        float x, y;
        std::vector<std::string> keys;
    };
    // Pumps once per expected step. The events are pushed beforehand, so whatever one frame cannot
    // take must be carried over to the next by SdlEvents.
    auto expectFrames = [&](const std::vector<Step>& frames) {
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            events.Pump(input);
            EXPECT_EQ(input.pointerPressed, frames[i].pressed);
            EXPECT_EQ(input.pointerHeld, frames[i].held);
            EXPECT_EQ(input.pointerReleased, frames[i].released);
            EXPECT_EQ(input.pointer, (engine::Vec2{frames[i].x, frames[i].y}));
            EXPECT_EQ(input.keysDown, frames[i].keys);
            input.EndFrame();
        }
    };

    // A click within one pump, then a quick second press; the key after it waits its turn.
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    button(SDL_MOUSEBUTTONUP, 12, 22);
    button(SDL_MOUSEBUTTONDOWN, 30, 40);
    key(SDL_SCANCODE_E);
    // Three pointer edges need three frames, each with the position of its own event. E was queued
    // behind the second press, so it arrives with that press in the third frame and not earlier.
    // The fourth shows a held button with no new edge.
    expectFrames({{true, true, false, 10, 20, {}},
                  {false, false, true, 12, 22, {}},
                  {true, true, false, 30, 40, {"E"}},
                  {false, true, false, 30, 40, {}}});

    // Other buttons, mouse events made from touches and key repeats are not input.
    button(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_Q, true);
    for (SDL_Scancode code : {SDL_SCANCODE_F1, SDL_SCANCODE_Q, SDL_SCANCODE_TAB, SDL_SCANCODE_1}) key(code);
    // Keys are not limited to one per frame: all arrive together in the order pushed. Q appears
    // once, from the real press, as the repeat before it was dropped.
    expectFrames({{false, true, false, 30, 40, {"Escape", "F1", "Q", "Tab", "1"}}});

    // The first finger is the pointer, in window pixels; a second finger is ignored.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(video->Window());
        SDL_PushEvent(&e);
    };
    // Ends the mouse press first, otherwise the finger could not produce a fresh pressed edge.
    // This release and the first finger's two edges take three frames.
    button(SDL_MOUSEBUTTONUP, 30, 40);
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    expectFrames(
        {{false, false, true, 30, 40, {}}, {true, true, false, 640, 180, {}}, {false, false, true, 320, 360, {}}});
    // The second finger's events were discarded and not merely put off, or they would still be
    // queued.
    EXPECT_EQ(events.QueuedCount(), 0u);

    // F11 switches fullscreen and is still a key.
    key(SDL_SCANCODE_F11);
    expectFrames({{false, false, false, 320, 360, {"F11"}}});
    EXPECT_TRUE(video->Fullscreen());
    // Switches back, which also shows that the key and the direct call act on the same state.
    system.ToggleFullscreen();
    EXPECT_FALSE(video->Fullscreen());
}

TEST_F(SdlVideoTest, APumpReportsANewWindowSizeAndAQuitRequest) {
    platform::SdlSystem system(video.get(), false);
    platform::SdlEvents events(video.get(), &system);
    engine::Input input;
    // Takes up events left from creating the window, so the size reported next belongs to the
    // change made here.
    events.Pump(input);
    SDL_SetWindowSize(video->Window(), 800, 600);
    platform::PumpResult resized = events.Pump(input);
    EXPECT_TRUE(resized.resized);
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(resized.height, 600);
    // The renderer must follow the window, or drawing would go on using the old size.
    EXPECT_EQ(R().Width(), 800);
    EXPECT_FALSE(resized.quit);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(events.Pump(input).quit);
    // The quit is reported by the pump and also remembered by the system object, so code that
    // never sees the pump's result can ask for it.
    EXPECT_TRUE(system.QuitRequested());
}

// One second of a 440 Hz tone, 16-bit mono.
std::string WriteTone(const std::string& name) {
    std::string path = TempPath(name).string();
    const uint32_t rate = 22050, samples = rate;
    std::vector<int16_t> pcm(samples);
    // A peak of 8000 stays well below the 16-bit limit of 32767.
    for (uint32_t i = 0; i < samples; ++i) pcm[i] = int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
    auto u32 = [](std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 8 + 16 for the format chunk and
    // 8 for the data header make 36, plus 22050 * 2 bytes of sound, 44136 in all.
    u32(f, 36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(f, 16);
    u16(f, 1);
    u16(f, 1);
    u32(f, rate);
    // Bytes per second, then bytes per sample frame, then bits per sample: one channel of 2 bytes.
    // The three have to agree with the rate for a decoder to read the tone properly.
    u32(f, rate * 2);
    u16(f, 2);
    u16(f, 16);
    f.write("data", 4);
    u32(f, samples * 2);
    f.write(reinterpret_cast<const char*>(pcm.data()), samples * 2);
    return path;
}

TEST(SdlVideo, WithoutADisplayCreateSaysHowToRunAndGivesNothing) {
    // This test has no fixture to choose a driver. The value stays set afterwards, but the
    // fixtures set their own before SDL is opened again.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_EQ(platform::SdlVideo::Create({}), nullptr);
    // Fatal, because the checks below index the first line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("Video: no display available (", 0), 0u);
    EXPECT_NE(log.lines[0].find("Run with --headless"), std::string::npos);
}

TEST(SdlVideo, OpenGLDrawnByTheProcessorIsToldFromAGraphicsCardAndTheChoiceCanBeForced) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // One of the hardware names contains "LLVM" too, so that word alone must not be taken as a
    // sign of software rendering.
    for (const Case& c : std::vector<Case>{{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                           {"softpipe", true},
                                           {"Mesa DRI swrast", true},
                                           {"Software Rasterizer", true},
                                           {"Google SwiftShader", true},
                                           {"GDI Generic", true},
                                           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                           {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                                           {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                                           {"", false}})
        EXPECT_EQ(platform::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;

    using platform::RendererChoice;
    // The value may be null, standing for a variable that is not set. The failure message replaces
    // it by a text, since streaming a null char pointer is undefined.
    struct Choice {
        const char* value;
        RendererChoice choice;
    };
    // An unknown word falls back to the automatic choice just as an unset variable does.
    for (const Choice& c : std::vector<Choice>{{nullptr, RendererChoice::Automatic},
                                               {"", RendererChoice::Automatic},
                                               {"software", RendererChoice::Software},
                                               {"accelerated", RendererChoice::Accelerated},
                                               {"fast", RendererChoice::Automatic}})
        EXPECT_EQ(platform::RendererChoiceFrom(c.value), c.choice) << (c.value ? c.value : "(unset)");
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override { UseDummyDrivers(); }
};

TEST_F(SdlAudioTest, ClipsPlayByNameAndUnknownOrBrokenOnesAreLoggedOnceAndGiveNoVoice) {
    std::string tone = WriteTone("SdlBackendsTest_tone.wav");
    std::string broken = TempPath("SdlBackendsTest_broken.wav").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(broken) << "not a sound";
    int lookups = 0;
    LogCapture log;
    // Maps a clip name to its file, with an empty string for an unknown name. The counter shows
    // how often the audio object asks.
    platform::SdlAudio audio([&](const std::string& clip) {
        ++lookups;
        return clip == "tone" ? tone : clip == "broken" ? broken : std::string();
    });
    ASSERT_TRUE(audio.Open());
    // The device takes the clips' own format, so effects stay as small as in their files.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec gives 0 when no device is open, and the values would then mean nothing.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, platform::SdlAudio::kRate);
    EXPECT_EQ(channels, 1);

    int voice = audio.Play("tone", 0.5f, false);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    // A voice number modulo kVoiceStride is the mixer channel. A volume of -1 only asks for the
    // current one, here half of 128.
    EXPECT_EQ(Mix_Volume(voice % platform::SdlAudio::kVoiceStride, -1), MIX_MAX_VOLUME / 2);
    EXPECT_GE(audio.Play("tone", 1.0f, true), 0);
    // Each bad name is tried twice, so a failure has to be remembered: neither a new lookup nor a
    // second log line may follow.
    for (const char* clip : {"nothing", "broken", "nothing", "broken"}) EXPECT_EQ(audio.Play(clip, 1, false), -1);
    EXPECT_EQ(lookups, 3);  // each clip is looked up and loaded once
    EXPECT_EQ(log.Count("Audio: no clip named nothing"), 1);
    EXPECT_EQ(log.Count("Audio: cannot load broken"), 1);
}

TEST_F(SdlAudioTest, AnEndedVoiceCannotTouchTheNextSoundOnItsChannel) {
    std::string tone = WriteTone("SdlBackendsTest_tone.wav");
    platform::SdlAudio audio([&](const std::string&) { return tone; });
    ASSERT_TRUE(audio.Open());
    int old = audio.Play("tone", 1, false);
    // Frees the channel, so that the next sound lands on the same one. The test depends on that
    // and asserts it below.
    audio.Stop(old);
    EXPECT_FALSE(audio.IsPlaying(old));
    int next = audio.Play("tone", 1, false);
    ASSERT_EQ(next % platform::SdlAudio::kVoiceStride, old % platform::SdlAudio::kVoiceStride);  // same channel
    // Same channel but a different number: the part above the channel changes with each sound,
    // which is how an outdated voice is recognised.
    EXPECT_NE(next, old);

    audio.SetVolume(old, 0.0f);
    audio.Stop(old);
    EXPECT_FALSE(audio.IsPlaying(old));
    EXPECT_TRUE(audio.IsPlaying(next));
    // Still at full volume, so setting the ended voice to 0 did not reach the new sound.
    EXPECT_EQ(Mix_Volume(next % platform::SdlAudio::kVoiceStride, -1), MIX_MAX_VOLUME);
    // A failed Play returns -1 and callers may pass that on, so Stop and IsPlaying must accept
    // numbers that belong to no voice.
    for (int bogus : {-1, 31, 63, 1 << 30}) {
        audio.Stop(bogus);
        EXPECT_FALSE(audio.IsPlaying(bogus));
    }
    EXPECT_TRUE(audio.IsPlaying(next));
}

TEST_F(SdlAudioTest, MusicIsStreamedOneTrackAtATimeAndAReplacedTrackCannotTouchTheNext) {
    std::string tone = WriteTone("SdlBackendsTest_tone.wav");
    std::string broken = TempPath("SdlBackendsTest_broken_music.wav").string();
    std::ofstream(broken) << "not a sound";
    LogCapture log;
    // The first function finds effects and the second finds music. "click" is known only to the
    // one and the track names only to the other, so the name decides how a sound is played.
    platform::SdlAudio audio([&](const std::string& clip) { return clip == "click" ? tone : std::string(); },
                             [&](const std::string& clip) {
                                 return clip == "broken" ? broken : clip.starts_with("track") ? tone : std::string();
                             });
    ASSERT_TRUE(audio.Open());

    int first = audio.Play("trackA", 0.25f, true);
    ASSERT_GE(first, 0);
    // Music has a slot of its own outside the effect channels, so voice numbers of both kinds can
    // be told apart by the same modulo.
    EXPECT_EQ(first % platform::SdlAudio::kVoiceStride, platform::SdlAudio::kMusicSlot);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    int click = audio.Play("click", 1, false);
    ASSERT_GE(click, 0);
    EXPECT_LT(click % platform::SdlAudio::kVoiceStride, platform::SdlAudio::kChannels);  // an effect channel
    EXPECT_TRUE(audio.IsPlaying(first));

    // Both tracks come from the same file, so only the voice number can tell the replaced track
    // from the one now playing.
    int second = audio.Play("trackB", 1, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(audio.IsPlaying(first));
    // These calls carry the old number and must do nothing; the checks after them find the second
    // track playing at full volume.
    audio.SetVolume(first, 0);
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.SetVolume(second, 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.Stop(second);
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(audio.IsPlaying(click));  // stopping the music leaves the effects alone

    // The music lookup knows this name but its file cannot be decoded. As with effects, the second
    // try gives -1 without logging again.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(audio.Play("broken", 1, true), -1);
    EXPECT_EQ(log.Count("Audio: cannot load broken"), 1);
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    // Replaces the dummy driver chosen in SetUp, and has to come before Open, where SDL picks its
    // driver.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    platform::SdlAudio audio([](const std::string&) { return std::string("/nonexistent.wav"); });
    EXPECT_FALSE(audio.Open());
    // After a failed Open, playing just returns -1, so the game needs no special case for a
    // machine without sound.
    EXPECT_EQ(audio.Play("tone", 1, true), -1);
    EXPECT_EQ(log.Count("Audio: no sound device"), 1);
}

}  // namespace
