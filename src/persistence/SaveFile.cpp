/*
 * Turns a SaveGame into XML text and back. Write builds the text by hand through DocumentText,
 * while Read and ReadGameMode parse it with pugixml. Inside Read the helpers throw ReadError at
 * the first bad child, and Read turns that into an error message, so a caller gets either a
 * complete game or none. Element names are spelled out separately for writing and reading, so a
 * renamed element must change on both sides or saved games stop loading.
 */
#include "persistence/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

namespace game {

namespace {

// More units than any board has tiles.
constexpr int kMostUnits = 256;

// Slot i names the element for reinforceAmount[i] in both Write and Read, so a new order here
// would swap the levels of games already on disk.
constexpr std::array<const char*, 4> kReinforceNames{"ReinforceSpade", "ReinforceDiamond", "ReinforceHeart",
                                                     "ReinforceClover"};

// The document is written straight into its text, laid out as an XML writer with two-space
// indents lays it out: a declaration line, then one element a line. Every value is a number or
// True/False and every name a fixed word, so nothing needs escaping.
class DocumentText {
public:
    // `expected` is only a reservation that spares reallocations; a longer document still grows as
    // needed.
    explicit DocumentText(size_t expected) {
        out.reserve(expected);
        out += "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<root>\n";
    }
    // Each Open needs a Close with the same name before the next Open; nothing here checks the
    // pairing.
    void Open(std::string_view parent) {
        out += "  <";
        out += parent;
        out += ">\n";
    }
    void Close(std::string_view parent) {
        out += "  </";
        out += parent;
        out += ">\n";
    }
    // <name><index>text</name><index> a line, one level inside a parent: the text grows once by
    // the line's length, worked out from its parts, and the line is written in place (no buffer of
    // a fixed size that a longer name or value could overrun).
    void Element(std::string_view name, std::string_view text, int index = -1) {
        // Lives as long as the whole call because `suffix` is a view into it. An index of 0 or
        // more needs at most 10 digits.
        char number[16];
        const std::string_view suffix = index >= 0 ? Digits(number, index) : std::string_view();
        constexpr std::string_view kIndent = "    <", kClose = "</", kEnd = ">\n";
        // Kept as an offset because the resize may move the text; the write pointer is taken only
        // afterwards.
        const size_t start = out.size();
        // For name "towerNum", index 3 and text "12" this adds 5 + 2 * (8 + 1) + 1 + 2 + 2 + 2 =
        // 30 characters. The sum must match the pieces put below exactly, or the line overruns the
        // text or leaves null characters in it.
        out.resize(start + kIndent.size() + 2 * (name.size() + suffix.size()) + 1 + text.size() + kClose.size() +
                   kEnd.size());
        char* at = out.data() + start;
        // An empty part (no index) may carry no pointer at all: copy, not memcpy.
        auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
        put(kIndent);
        put(name);
        put(suffix);
        *at++ = '>';
        put(text);
        put(kClose);
        put(name);
        put(suffix);
        put(kEnd);
    }
    template <class Integer>
    void Number(std::string_view name, Integer value, int index = -1) {
        // A 64-bit value takes at most 20 characters with its sign, so both int and wider totals
        // fit.
        char digits[24];
        Element(name, Digits(digits, value), index);
    }
    void Flag(std::string_view name, bool value) { Element(name, value ? "True" : "False"); }
    // Moves the text out, so this is the last call on the object.
    std::string Finish() {
        out += "</root>\n";
        return std::move(out);
    }

private:
    // The view points into the caller's buffer and is valid only as long as that is. The buffer
    // must hold the widest value of its type.
    template <size_t N, class Integer>
    static std::string_view Digits(char (&buffer)[N], Integer value) {
        auto [end, ec] = std::to_chars(buffer, buffer + N, value);
        (void)ec;
        return std::string_view(buffer, static_cast<size_t>(end - buffer));
    }

    std::string out;
};

// Reading stops at the first bad child; the message names it.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives, for example, "root/TowerInfo/towerNum3"; it assumes that the parent sits directly under
// the root.
std::string PathOf(pugi::xml_node parent, const std::string& child) {
    return std::string("root/") + parent.name() + "/" + child;
}

// pugixml answers a missing child with a null node whose text reads as empty, so the check here
// lets the message say "is missing" rather than "is not a number".
pugi::xml_node Child(pugi::xml_node parent, const std::string& name) {
    pugi::xml_node child = parent.child(name.c_str());
    if (!child) throw ReadError(PathOf(parent, name) + " is missing");
    return child;
}

int Number(pugi::xml_node parent, const std::string& name) {
    pugi::xml_node child = Child(parent, name);
    const char* text = child.text().get();
    std::optional<int> n = SaveFile::ParseInt(text);
    if (!n) throw ReadError(PathOf(parent, name) + ": \"" + text + "\" is not a number");
    return *n;
}

bool Flag(pugi::xml_node parent, const std::string& name) {
    pugi::xml_node child = Child(parent, name);
    const char* text = child.text().get();
    std::optional<bool> b = SaveFile::ParseBool(text);
    if (!b) throw ReadError(PathOf(parent, name) + ": \"" + text + "\" is not True or False");
    return *b;
}

// Returns a view into the same characters, empty when the input is all blanks.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Nodes are handles into `doc`, so the caller owns it and must keep it alive while reading them.
bool Parse(pugi::xml_document& doc, std::string_view text, std::string& error) {
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("the document does not parse (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    // Well-formed XML with some other top element gets this far and is refused here.
    if (!doc.child("root")) {
        error = "the document has no root element";
        return false;
    }
    return true;
}

}  // namespace

std::optional<int> SaveFile::ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" yields 12 with text left over
    // and is refused; a number beyond int sets `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Case matters: "true" and "1" are refused, as Write produces only "True" and "False".
std::optional<bool> SaveFile::ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

std::string SaveFile::Write(const SaveGame& g) {
    DocumentText doc(1024 + g.towerInfo.size() * 160);
    doc.Open("GameInfo");
    doc.Number("GameMode", g.gameMode);
    doc.Number("Gold", g.gold);
    doc.Number("HP", g.hp);
    doc.Number("Mana", g.mana);
    doc.Number("CurrentWave", g.currentWave);
    doc.Flag("PokerIsActive", g.pokerIsActive);
    doc.Flag("WaveIsPlaying", g.waveIsPlaying);
    doc.Close("GameInfo");

    doc.Open("TowerInfo");
    // Read relies on this count to know which numbered elements to ask for, 0 up to count - 1.
    doc.Number("TowerCount", static_cast<int>(g.towerInfo.size()));
    for (size_t i = 0; i < kReinforceNames.size(); ++i) doc.Number(kReinforceNames[i], g.reinforceAmount[i]);
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        const towerPair& t = g.towerInfo[i];
        const int n = static_cast<int>(i);
        doc.Number("towerPosition", t.pos, n);
        doc.Number("towerIndex", t.index, n);
        doc.Number("towerPattern", t.pattern, n);
        doc.Number("towerNum", t.num, n);
    }
    // Records are matched by tile, not by list position, and written under the unit's index: a
    // record for tile 17 becomes towerDealt3 when unit 3 stands there. A unit without a record
    // writes nothing, a record without a unit is dropped, and the first record for a tile wins.
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        for (const UnitRecord& r : g.unitRecords) {
            if (r.tile != g.towerInfo[i].pos) continue;
            doc.Number("towerDealt", r.damageDealt, static_cast<int>(i));
            doc.Number("towerKills", r.kills, static_cast<int>(i));
            break;
        }
    }
    doc.Close("TowerInfo");

    // Written even when no hand is pending; Read then skips the values.
    doc.Open("PokerInfo");
    doc.Number("tilePosition", g.tilePosition);
    doc.Number("cardRank", g.cardRank);
    doc.Number("cardTop", g.cardTop);
    doc.Close("PokerInfo");

    doc.Open("MissionInfo");
    doc.Number("normalChecker", g.missionChecker[0]);
    doc.Number("hardChecker", g.missionChecker[1]);
    doc.Number("hiddenChecker", g.missionChecker[2]);
    doc.Number("luckyChecker", g.lucky);
    doc.Close("MissionInfo");
    return doc.Finish();
}

SaveFile::ReadResult SaveFile::Read(std::string_view text) {
    ReadResult result;
    pugi::xml_document doc;
    if (!Parse(doc, text, result.error)) return result;
    pugi::xml_node root = doc.child("root");
    SaveGame g;
    // A SaveGame starts with these flags true, so they are cleared first and set again as each
    // part is found.
    g.hasGameInfo = g.hasTowerInfo = g.hasPokerInfo = g.hasMissionInfo = false;
    // The game writes each part once; a second copy would make the file say two things.
    for (const char* part : {"GameInfo", "TowerInfo", "PokerInfo", "MissionInfo"}) {
        auto all = root.children(part);
        if (std::distance(all.begin(), all.end()) > 1) {
            result.error = std::string("root/") + part + " appears more than once";
            return result;
        }
    }
    try {
        // With duplicates refused above, this loop and the ones like it run at most once and serve
        // as "if present". GameInfo has to come before PokerInfo, whose reading depends on
        // pokerIsActive.
        for (pugi::xml_node info : root.children("GameInfo")) {
            g.hasGameInfo = true;
            g.gameMode = Number(info, "GameMode");
            g.gold = Number(info, "Gold");
            g.hp = Number(info, "HP");
            g.mana = Number(info, "Mana");
            g.currentWave = Number(info, "CurrentWave");
            g.pokerIsActive = Flag(info, "PokerIsActive");
            // Only a missing flag reads as true; one that is present but unreadable still fails
            // the whole read.
            g.waveIsPlaying = !info.child("WaveIsPlaying") || Flag(info, "WaveIsPlaying");
        }
        for (pugi::xml_node missions : root.children("MissionInfo")) {
            g.hasMissionInfo = true;
            g.missionChecker = {Number(missions, "normalChecker"), Number(missions, "hardChecker"),
                                Number(missions, "hiddenChecker")};
            g.lucky = Number(missions, "luckyChecker");
        }
        for (pugi::xml_node towers : root.children("TowerInfo")) {
            g.hasTowerInfo = true;
            int count = Number(towers, "TowerCount");
            // Checked before the count drives any loop. Zero is fine and gives an empty list.
            if (count < 0 || count > kMostUnits)
                throw ReadError("root/TowerInfo/TowerCount: " + std::to_string(count) + " is no number of units");
            for (size_t i = 0; i < kReinforceNames.size(); ++i)
                g.reinforceAmount[i] = Number(towers, kReinforceNames[i]);
            for (int i = 0; i < count; ++i) {
                // A count of 2 asks for towerPosition0 and towerPosition1 and so on; a gap fails
                // the read, while elements numbered past the count are ignored.
                std::string n = std::to_string(i);
                towerPair t;
                t.pos = Number(towers, "towerPosition" + n);
                t.index = Number(towers, "towerIndex" + n);
                t.pattern = Number(towers, "towerPattern" + n);
                t.num = Number(towers, "towerNum" + n);
                g.towerInfo.push_back(t);
            }
            // The records are optional: a file of an older version has none, and its units start
            // with an empty record.
            for (int i = 0; i < count; ++i) {
                const std::string n = std::to_string(i);
                pugi::xml_node dealt = towers.child(("towerDealt" + n).c_str());
                pugi::xml_node kills = towers.child(("towerKills" + n).c_str());
                if (!dealt && !kills) continue;
                UnitRecord r;
                // The tile comes from the unit with the same number, which restores the key that
                // Write matches on.
                r.tile = g.towerInfo[static_cast<size_t>(i)].pos;
                if (dealt) {
                    const std::string text = dealt.text().get();
                    // Parsed as long long because a damage total may exceed int, which ParseInt
                    // would refuse. There is no trimming here, so surrounding blanks fail too.
                    long long v = -1;
                    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
                        throw ReadError(PathOf(towers, "towerDealt" + n) + ": \"" + text + "\" is no damage dealt");
                    r.damageDealt = v;
                }
                if (kills) {
                    r.kills = Number(towers, "towerKills" + n);
                    if (r.kills < 0)
                        throw ReadError(PathOf(towers, "towerKills" + n) + ": " + std::to_string(r.kills) +
                                        " is no number of kills");
                }
                g.unitRecords.push_back(r);
            }
        }
        for (pugi::xml_node poker : root.children("PokerInfo")) {
            g.hasPokerInfo = true;
            // Without a pending hand the children aren't even looked up, so missing or bad ones do
            // no harm and the defaults stay.
            if (!g.pokerIsActive) continue;
            g.cardRank = Number(poker, "cardRank");
            g.cardTop = Number(poker, "cardTop");
            g.tilePosition = Number(poker, "tilePosition");
        }
    } catch (const ReadError& e) {
        result.error = e.what();
        return result;
    }
    // Reached only when every part was read, so `game` is never set together with an error.
    result.game = std::move(g);
    return result;
}

// Needs only a document that parses and this one value, so it can return a mode for a file that
// Read refuses.
int SaveFile::ReadGameMode(std::string_view text) {
    pugi::xml_document doc;
    std::string error;
    if (!Parse(doc, text, error)) return -1;
    int mode = -1;
    for (pugi::xml_node info : doc.child("root").children("GameInfo")) {
        std::optional<int> n = ParseInt(info.child("GameMode").text().get());
        mode = n && *n >= 0 ? *n : -1;
    }
    return mode;
}

}  // namespace game
