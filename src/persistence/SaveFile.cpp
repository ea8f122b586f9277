#include "persistence/SaveFile.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <stdexcept>

namespace game {

namespace {

// More units than any board has tiles.
constexpr int kMostUnits = 256;

constexpr std::array<const char*, 4> kReinforceNames{"ReinforceSpade", "ReinforceDiamond", "ReinforceHeart",
                                                     "ReinforceClover"};

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out(out) {}
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }

private:
    std::string& out;
};

void AddNumber(pugi::xml_node parent, const char* name, int value) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    *end = '\0';
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(buffer);
}

void AddIndexed(pugi::xml_node parent, const char* stem, size_t i, int value) {
    std::string name = stem + std::to_string(i);
    AddNumber(parent, name.c_str(), value);
}

// Reading stops at the first bad child; the message names it.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string PathOf(pugi::xml_node parent, const std::string& child) {
    return std::string("root/") + parent.name() + "/" + child;
}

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

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool Parse(pugi::xml_document& doc, std::string_view text, std::string& error) {
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("the document does not parse (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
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
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> SaveFile::ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

std::string SaveFile::Write(const SaveGame& g) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    decl.append_attribute("standalone") = "yes";
    pugi::xml_node root = doc.append_child("root");

    pugi::xml_node info = root.append_child("GameInfo");
    AddNumber(info, "GameMode", g.gameMode);
    AddNumber(info, "Gold", g.gold);
    AddNumber(info, "HP", g.hp);
    AddNumber(info, "Mana", g.mana);
    AddNumber(info, "CurrentWave", g.currentWave);
    info.append_child("PokerIsActive").append_child(pugi::node_pcdata).set_value(g.pokerIsActive ? "True" : "False");
    info.append_child("WaveIsPlaying").append_child(pugi::node_pcdata).set_value(g.waveIsPlaying ? "True" : "False");

    pugi::xml_node towers = root.append_child("TowerInfo");
    AddNumber(towers, "TowerCount", static_cast<int>(g.towerInfo.size()));
    for (size_t i = 0; i < kReinforceNames.size(); ++i) AddNumber(towers, kReinforceNames[i], g.reinforceAmount[i]);
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        const towerPair& t = g.towerInfo[i];
        AddIndexed(towers, "towerPosition", i, t.pos);
        AddIndexed(towers, "towerIndex", i, t.index);
        AddIndexed(towers, "towerPattern", i, t.pattern);
        AddIndexed(towers, "towerNum", i, t.num);
    }
    for (size_t i = 0; i < g.towerInfo.size(); ++i) {
        for (const UnitRecord& r : g.unitRecords) {
            if (r.tile != g.towerInfo[i].pos) continue;
            const std::string n = std::to_string(i);
            towers.append_child(("towerDealt" + n).c_str())
                .append_child(pugi::node_pcdata)
                .set_value(std::to_string(r.damageDealt).c_str());
            AddIndexed(towers, "towerKills", i, r.kills);
            break;
        }
    }

    pugi::xml_node poker = root.append_child("PokerInfo");
    AddNumber(poker, "tilePosition", g.tilePosition);
    AddNumber(poker, "cardRank", g.cardRank);
    AddNumber(poker, "cardTop", g.cardTop);

    pugi::xml_node missions = root.append_child("MissionInfo");
    AddNumber(missions, "normalChecker", g.missionChecker[0]);
    AddNumber(missions, "hardChecker", g.missionChecker[1]);
    AddNumber(missions, "hiddenChecker", g.missionChecker[2]);
    AddNumber(missions, "luckyChecker", g.lucky);

    std::string out;
    out.reserve(2048 + g.towerInfo.size() * 128);
    StringWriter writer(out);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return out;
}

SaveFile::ReadResult SaveFile::Read(std::string_view text) {
    ReadResult result;
    pugi::xml_document doc;
    if (!Parse(doc, text, result.error)) return result;
    pugi::xml_node root = doc.child("root");
    SaveGame g;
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
        for (pugi::xml_node info : root.children("GameInfo")) {
            g.hasGameInfo = true;
            g.gameMode = Number(info, "GameMode");
            g.gold = Number(info, "Gold");
            g.hp = Number(info, "HP");
            g.mana = Number(info, "Mana");
            g.currentWave = Number(info, "CurrentWave");
            g.pokerIsActive = Flag(info, "PokerIsActive");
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
            if (count < 0 || count > kMostUnits)
                throw ReadError("root/TowerInfo/TowerCount: " + std::to_string(count) + " is no number of units");
            for (size_t i = 0; i < kReinforceNames.size(); ++i)
                g.reinforceAmount[i] = Number(towers, kReinforceNames[i]);
            for (int i = 0; i < count; ++i) {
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
                r.tile = g.towerInfo[static_cast<size_t>(i)].pos;
                if (dealt) {
                    const std::string text = dealt.text().get();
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
            if (!g.pokerIsActive) continue;
            g.cardRank = Number(poker, "cardRank");
            g.cardTop = Number(poker, "cardTop");
            g.tilePosition = Number(poker, "tilePosition");
        }
    } catch (const ReadError& e) {
        result.error = e.what();
        return result;
    }
    result.game = std::move(g);
    return result;
}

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
