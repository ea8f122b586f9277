/*
 * Writes the user, shop and other records as XML text and reads them back. Reading is tolerant: a
 * bad value is noted as a problem and replaced by a fallback, and only a document that does not
 * parse or has no root is given up. Each group is read through a helper that remembers the names
 * it was asked for; elements nobody asked for are stored on the record as raw XML and put back by
 * the next write. Element names therefore have to match between a record's writer and its reader.
 */
#include "persistence/DataFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "game/common/KeyBindings.h"
#include "persistence/SaveFile.h"

namespace game {

namespace {

// Collects pugixml's output, which may arrive in several pieces, so each call appends. It holds a
// reference, and the string must outlive the writer.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out(out) {}
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }

private:
    std::string& out;
};

// ---- writing ------------------------------------------------------------------------------

void AddText(pugi::xml_node parent, const std::string& name, const std::string& text) {
    // The text goes in as a character data node, so pugixml escapes characters such as & and <
    // when the document is saved.
    parent.append_child(name.c_str()).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void AddInt(pugi::xml_node parent, const std::string& name, int value) {
    AddText(parent, name, std::to_string(value));
}

// The capitalised spelling matters: the backup restore accepts exactly "True" and "False".
void AddBool(pugi::xml_node parent, const std::string& name, bool value) {
    AddText(parent, name, value ? "True" : "False");
}

void AddFloat(pugi::xml_node parent, const std::string& name, float value) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same float and ignores the locale,
    // so 0.3f becomes "0.3" with a point everywhere.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    AddText(parent, name, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

// Returns the root node, a handle into doc that is usable only while doc lives.
pugi::xml_node NewDocument(pugi::xml_document& doc) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    decl.append_attribute("standalone") = "yes";
    return doc.append_child("root");
}

// The kept elements go back after the known ones of their group; whole unknown groups at the end.
void AppendKept(pugi::xml_node root, const std::vector<KeptElement>& kept) {
    for (const KeptElement& k : kept) {
        // An empty group marks a whole group that sat directly under root. Otherwise the element
        // rejoins its group, which is created if the writer made none.
        pugi::xml_node parent = k.group.empty() ? root : root.child(k.group.c_str());
        if (!parent) parent = root.append_child(k.group.c_str());
        pugi::xml_document fragment;
        // A fragment is parsed into a document of its own and then copied over, as nodes belong to
        // the document that made them. One that does not parse is left out.
        if (fragment.load_buffer(k.xml.data(), k.xml.size(), pugi::parse_default, pugi::encoding_utf8))
            for (pugi::xml_node n : fragment.children()) parent.append_copy(n);
    }
}

std::string Finish(const pugi::xml_document& doc) {
    std::string out;
    StringWriter writer(out);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return out;
}

std::string NodeText(pugi::xml_node node) {
    std::ostringstream out;
    // Raw format adds no line breaks or indentation; the final save indents the element again in
    // its new place.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string Indexed(const char* stem, size_t i) {
    return stem + std::to_string(i);
}

// ---- reading ------------------------------------------------------------------------------

std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Text that is empty, or was only blanks before trimming, is no number.
    if (text.empty() || text.front() == '+') return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "0.5x" is refused. from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads the children of one group onto a record, noting what it refuses; remembers the names it
// was asked about so that everything else in the group can be kept.
class GroupReader {
public:
    // The group may be a null node: reads then find nothing and report nothing, and the bool
    // conversion tells the caller. The result is held by reference and collects the problems of
    // every group.
    GroupReader(pugi::xml_node group, DataFileRead& result) : group(group), result(result) {}

    explicit operator bool() const { return static_cast<bool>(group); }

    // The element's text; nullopt when it is absent (a problem when required).
    std::optional<std::string> Text(const std::string& name, bool required) {
        // Recorded before the lookup, so a name counts as known even when its element is absent or
        // its value is refused. Otherwise Keep would store the bad element and the next write
        // would put it beside the good one.
        asked.insert(name);
        pugi::xml_node child = group ? group.child(name.c_str()) : pugi::xml_node();
        if (!child) {
            // A missing group is not reported element by element.
            if (required && group) Problem(name, "is missing");
            return std::nullopt;
        }
        return std::string(child.text().get());
    }

    // Nullopt covers both absent and malformed, so callers keep their old value either way; the
    // two differ only in the problem noted.
    std::optional<int> Int(const std::string& name, bool required = false) {
        std::optional<std::string> text = Text(name, required);
        if (!text) return std::nullopt;
        std::optional<int> n = SaveFile::ParseInt(*text);
        if (!n) Problem(name, "\"" + *text + "\" is not a number");
        return n;
    }

    std::optional<bool> Bool(const std::string& name, bool required = false) {
        std::optional<std::string> text = Text(name, required);
        if (!text) return std::nullopt;
        std::optional<bool> b = SaveFile::ParseBool(*text);
        if (!b) Problem(name, "\"" + *text + "\" is not True or False");
        return b;
    }

    std::optional<float> Float(const std::string& name, bool required = false) {
        std::optional<std::string> text = Text(name, required);
        if (!text) return std::nullopt;
        std::optional<float> f = ParseFloat(*text);
        if (!f) Problem(name, "\"" + *text + "\" is not a number");
        return f;
    }

    // A count that may not be negative: refused when it is; one above `cap` is read as the cap.
    void Count(const std::string& name, int& into, bool required = false, int cap = -1) {
        // With a cap of 100, 150 is stored as 100 and -5 leaves the old value; both are reported.
        // A negative cap, the default, means no upper limit.
        if (std::optional<int> n = Int(name, required)) {
            if (*n < 0) {
                Problem(name, std::to_string(*n) + " is negative; kept " + std::to_string(into));
            } else if (cap >= 0 && *n > cap) {
                Problem(name,
                        std::to_string(*n) + " is above " + std::to_string(cap) + "; read as " + std::to_string(cap));
                into = cap;
            } else {
                into = *n;
            }
        }
    }

    // An absent or malformed element leaves the flag as it was.
    void Flag(const std::string& name, bool& into, bool required = false) {
        if (std::optional<bool> b = Bool(name, required)) into = *b;
    }

    // Packed flags: a negative number or one with bits past the list is refused.
    template <size_t N>
    void Flags(const std::string& name, std::array<bool, N>& into, bool required = false, size_t count = N) {
        std::optional<int> n = Int(name, required);
        if (!n) return;
        // For two flags the limit is 4: 3 sets both, while 4 is refused and the list keeps its old
        // values. The check has to precede ItoB, which does not reject surplus bits. The 64-bit
        // shift keeps the limit from overflowing at 31 flags.
        const long long limit = 1LL << count;
        if (*n < 0 || *n >= limit) {
            Problem(name, std::to_string(*n) + " holds flags this list does not have");
            return;
        }
        std::vector<bool> flags = ItoB(*n, static_cast<int>(count));
        // When count is smaller than the list, the entries past it are set to false.
        for (size_t i = 0; i < N; ++i) into[i] = i < flags.size() && flags[i];
    }

    void Problem(const std::string& name, const std::string& what) {
        // Gives messages such as "root/gameMode/Sound: is missing".
        result.problems.push_back(std::string("root/") + group.name() + "/" + name + ": " + what);
    }

    // The group's children that were never asked about.
    void Keep(std::vector<KeptElement>& kept) const {
        // Call this after the last read of the group, because a name not asked for by then is
        // taken as unknown and would be written twice later.
        if (!group) return;
        std::set<std::string> seen;
        for (pugi::xml_node child : group.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string name = child.name();
            // A second element of a known name adds nothing that could be kept apart from the first.
            if (asked.count(name) || !seen.insert(name).second) continue;
            kept.push_back({group.name(), NodeText(child)});
        }
    }

private:
    // A handle into the caller's document, which must stay alive while the reader is used.
    pugi::xml_node group;
    DataFileRead& result;
    std::set<std::string> asked;
};

// Sets readable only once the text has parsed and a root exists. The Read functions return at once
// when this fails, before touching their record.
bool Parse(pugi::xml_document& doc, std::string_view text, DataFileRead& result) {
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.problems.push_back(std::string("the document does not parse (") + parsed.description() + " at byte " +
                                  std::to_string(parsed.offset) + ")");
        return false;
    }
    if (!doc.child("root")) {
        result.problems.push_back("the document has no root element");
        return false;
    }
    result.readable = true;
    return true;
}

// Whole groups under root that this version does not read.
void KeepUnknownGroups(pugi::xml_node root, const std::set<std::string>& known, std::vector<KeptElement>& kept) {
    // Kept with an empty group name, which tells AppendKept to put the element directly under
    // root.
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && !known.count(child.name())) kept.push_back({"", NodeText(child)});
}

bool ValidCode(const std::string& code) {
    // "NULL" is accepted as it stands, besides codes of ten ASCII letters and digits.
    if (code == "NULL") return true;
    return code.size() == 10 && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// The highest progress value a run can store (the last trial cleared), and the values below it
// that a clear can store: 2^k - 1.
constexpr int kHighestUnlockValue = (1 << 14) - 1;

// Tries 1, 3, 7 and so on up to 16383 and keeps the last one that fits: 10 gives 7 and 15 gives
// 15. Anything below 1 still gives 1, so callers sort out such values beforehand.
int LargestUnlockValueAtMost(int value) {
    int best = 1;
    for (int k = 1; k <= 14; ++k)
        if ((1 << k) - 1 <= value) best = (1 << k) - 1;
    return best;
}

}  // namespace

// Flag i weighs 2^i, so {true, false, true} packs to 5. An int has room for 31 flags at most.
int BtoI(const bool* flags, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i]) value += Pow(2, i);
    return value;
}

// Takes bits off from the highest down: 5 with three flags takes 4, skips 2 and takes 1. A
// negative value gives all false. A value too large for the list does not drop its extra bits but
// spills into the lower ones: 9 with three flags sets all three. Check the range first where that
// matters.
std::vector<bool> ItoB(int value, int count) {
    std::vector<bool> flags(static_cast<size_t>(std::max(count, 0)), false);
    long long rest = value;
    for (int i = count - 1; i >= 0; --i) {
        long long bit = 1LL << i;
        if (rest >= bit) {
            flags[static_cast<size_t>(i)] = true;
            rest -= bit;
        }
    }
    return flags;
}

// An exponent of 0 or less gives 1. The result must fit an int, which for base 2 means an exponent
// of at most 30.
int Pow(int a, int n) {
    int result = 1;
    for (int i = 0; i < n; ++i) result *= a;
    return result;
}

UnitSkinList ShopData::DefaultUnitSkins() {
    UnitSkinList list{};
    // Each row is filled with its own unit number, so row 3 holds 3 in every column. That number
    // is the base look CheckEquipped falls back to.
    for (size_t u = 0; u < list.size(); ++u) list[u].fill(static_cast<int>(u));
    return list;
}

CardSkinList ShopData::DefaultCardSkins() {
    CardSkinList list{};
    // Row 1 also owns skin 1, in column 2; every other cell is 0. The shop reader sets the same
    // cell again after loading.
    list[1][2] = 1;
    return list;
}

// ---- the user file ------------------------------------------------------------------------

// In the order of the file.
const std::array<HistoryField, HistoryRecord::kFields> kHistory{{
    {"S1", &HistoryRecord::S1, nullptr},
    {"S3", nullptr, &HistoryRecord::S3},
    {"A0", &HistoryRecord::A0, nullptr},
    {"A1", &HistoryRecord::A1, nullptr},
    {"A3", &HistoryRecord::A3, nullptr},
    {"A5", &HistoryRecord::A5, nullptr},
    {"B1", &HistoryRecord::B1, nullptr},
    {"B5", &HistoryRecord::B5, nullptr},
    {"D4", &HistoryRecord::D4, nullptr},
    {"Goblin", &HistoryRecord::Goblin, nullptr},
    {"Slime", &HistoryRecord::Slime, nullptr},
    {"Orc", &HistoryRecord::Orc, nullptr},
    {"Skeleton", &HistoryRecord::Skeleton, nullptr},
    {"hell", nullptr, &HistoryRecord::hell},
    {"summon", nullptr, &HistoryRecord::summon},
    {"failed", nullptr, &HistoryRecord::failed},
    {"achieve", nullptr, &HistoryRecord::achieve},
    {"hard", nullptr, &HistoryRecord::hard},
    {"easy", nullptr, &HistoryRecord::easy},
    {"killBoss", nullptr, &HistoryRecord::killBoss},
    {"killMonster", nullptr, &HistoryRecord::killMonster},
}};

// Each entry has exactly one of its two member pointers set, and that one tells readers and
// writers whether the element is a flag or a count.
const std::array<HistoryField, HistoryRecord::kFields>& HistoryRecord::Fields() {
    return kHistory;
}

// Returns nullptr for a name that is not in the table; the comparison is case-sensitive.
const HistoryField* HistoryRecord::Find(std::string_view name) {
    for (const HistoryField& f : kHistory)
        if (name == f.name) return &f;
    return nullptr;
}

namespace {

// The position is the index into highScores, so reordering this list would attach stored scores to
// other modes.
const std::array<const char*, UserData::kModes> kScoreNames{
    "NormalScore", "HardScore",   "HellScore",   "Trial1Score", "Trial2Score", "Trial3Score", "Trial4Score",
    "Trial5Score", "Trial6Score", "Trial7Score", "Trial8Score", "Trial9Score", "Trial10Score"};

// The highest spell number and the last of the first five, which perk level 1 opens.
constexpr int kLastSpell = 10;
constexpr int kFirstSpellsOpened = 5;
// Read as an empty slot, just as 0 is.
constexpr int kEmptySpellSlot = 11;

}  // namespace

// Creates every known group first and the kept elements last, so that those find their group and
// follow its known elements.
std::string UserDataFile::Write(const UserData& d) {
    pugi::xml_document doc;
    pugi::xml_node root = NewDocument(doc);

    pugi::xml_node achieve = root.append_child("achieveInfo");
    // Flag lists are stored as one packed number each.
    AddInt(achieve, "AchieveChecker", BtoI(d.achieveChecker));
    AddInt(achieve, "AchieveChecker2", BtoI(d.achieveChecker2));
    AddInt(achieve, "RewardChecker", BtoI(d.rewardChecker));
    AddInt(achieve, "RewardChecker2", BtoI(d.rewardChecker2));
    for (size_t i = 0; i < d.achieveCount.size(); ++i) AddInt(achieve, Indexed("AchieveCount", i), d.achieveCount[i]);

    pugi::xml_node board = root.append_child("achieveBoardInfo");
    AddInt(board, "Shard", d.shard);
    for (const HistoryField& f : kHistory) {
        if (f.flag)
            AddBool(board, f.name, d.history.*f.flag);
        else
            AddInt(board, f.name, d.history.*f.count);
    }

    pugi::xml_node perks = root.append_child("perksInfo");
    for (size_t i = 0; i < d.perks.size(); ++i) AddInt(perks, Indexed("P", i), d.perks[i]);
    // Slots are numbered from 1 in the file: spells[0] is AP1.
    for (size_t i = 0; i < d.spells.size(); ++i) AddInt(perks, Indexed("AP", i + 1), d.spells[i]);

    pugi::xml_node mode = root.append_child("gameMode");
    for (size_t i = 0; i < d.hiddenClear.size(); ++i) AddBool(mode, Indexed("HiddenClearList", i), d.hiddenClear[i]);
    AddInt(mode, "GameModeChecker", d.gameModeChecker);
    AddBool(mode, "Tutorial", d.tutorial);
    AddInt(mode, "Language", d.language);
    AddFloat(mode, "Sound", d.sound);
    AddFloat(mode, "Music", d.music);
    for (size_t i = 0; i < kScoreNames.size(); ++i) AddInt(mode, kScoreNames[i], d.highScores[i]);
    AddBool(mode, "GameSpeed", d.gameSpeed);
    AddBool(mode, "CameraShake", d.cameraShake);
    // Written as True whatever the record's checkAlarm holds; the reader looks only at whether the
    // element exists.
    AddBool(mode, "CheckAlarm", true);
    AddBool(mode, "AutoFlip", d.autoFlip);

    AddText(root.append_child("userInfo"), "userCode", d.userCode);
    pugi::xml_node ui = root.append_child("interfaceInfo");
    AddInt(ui, "HandOdds", d.interface.handOdds);
    AddInt(ui, "InterfaceScale", d.interface.interfaceScale);
    AddBool(ui, "HighContrast", d.interface.highContrast);
    // Only the entries present in keys get an element, and the reader treats a missing one as no
    // entry.
    for (const auto& [action, keys] : d.interface.keys) AddText(ui, "Key" + action, keys);
    AppendKept(root, d.kept);
    return Finish(doc);
}

// Updates the record in place: a value that is absent or refused generally keeps what d held
// before the call, so the caller should pass a record already filled with its defaults. Problems
// never stop the read once the document has parsed.
DataFileRead UserDataFile::Read(std::string_view text, UserData& d, const ProgressLimits& limits) {
    DataFileRead result;
    pugi::xml_document doc;
    if (!Parse(doc, text, result)) return result;
    pugi::xml_node root = doc.child("root");
    std::vector<KeptElement> kept;

    GroupReader achieve(root.child("achieveInfo"), result);
    if (achieve) {
        achieve.Flags("AchieveChecker", d.achieveChecker, true);
        achieve.Flags("AchieveChecker2", d.achieveChecker2);
        achieve.Flags("RewardChecker", d.rewardChecker);
        // Written with room for nine flags by older versions; the first two are the rewards.
        achieve.Flags("RewardChecker2", d.rewardChecker2, false, UserData::kRewards);
        for (size_t i = 0; i < d.achieveCount.size(); ++i)
            achieve.Count(Indexed("AchieveCount", i), d.achieveCount[i], true);
        achieve.Keep(kept);
    }

    GroupReader board(root.child("achieveBoardInfo"), result);
    if (board) {
        // Notes that the element exists even if its number is then refused, so a missing Shard can
        // be told from a Shard of 0.
        d.hasShard = board.Text("Shard", false).has_value();
        board.Count("Shard", d.shard, false, HistoryRecord::kMaxCount);
        for (const HistoryField& f : kHistory) {
            if (f.flag)
                board.Flag(f.name, d.history.*f.flag, true);
            else
                board.Count(f.name, d.history.*f.count, true, HistoryRecord::kMaxCount);
        }
        board.Keep(kept);
    }

    GroupReader perks(root.child("perksInfo"), result);
    if (perks) {
        for (size_t i = 0; i < d.perks.size(); ++i) {
            const std::string name = Indexed("P", i);
            std::optional<int> level = perks.Int(name);
            if (!level) continue;
            // A negative limit means that no highest level applies to this perk.
            const int cap = limits.perkMaxLevel[i];
            if (*level < 0) {
                perks.Problem(name, std::to_string(*level) + " is no perk level; kept " + std::to_string(d.perks[i]));
            } else if (cap >= 0 && *level > cap) {
                perks.Problem(name, std::to_string(*level) + " is above the highest level " + std::to_string(cap));
                d.perks[i] = cap;
            } else {
                d.perks[i] = *level;
            }
        }
        // The loadout is read whole: slots that are absent are empty.
        std::array<int, UserData::kSpellSlots> spells{};
        // Uses the perk levels just read and capped, so the loadout has to come after the perk
        // loop. Without a valid spellAccessPerk the access level counts as 2.
        const int access = limits.spellAccessPerk >= 0 && limits.spellAccessPerk < UserData::kPerks
                               ? d.perks[static_cast<size_t>(limits.spellAccessPerk)]
                               : 2;
        // Level 2 or more opens spells 1 to 10, level 1 opens 1 to 5, and level 0 opens none, so
        // each filled slot is then refused.
        const int highestOpen = access >= 2 ? kLastSpell : access == 1 ? kFirstSpellsOpened : 0;
        for (size_t i = 0; i < spells.size(); ++i) {
            const std::string name = Indexed("AP", i + 1);
            std::optional<int> spell = perks.Int(name);
            if (!spell || *spell == 0 || *spell == kEmptySpellSlot) continue;
            // The tests run from worst to mildest, so a slot gets one message at most. A spell
            // given twice stays in the first slot: AP1 = 3 and AP2 = 3 leave slot 2 empty. The
            // search sees only slots accepted so far.
            if (*spell < 0 || *spell > kLastSpell)
                perks.Problem(name, std::to_string(*spell) + " is no spell; the slot is left empty");
            else if (*spell > highestOpen)
                perks.Problem(name, "spell " + std::to_string(*spell) + " is not open at this perk level");
            else if (std::find(spells.begin(), spells.end(), *spell) != spells.end())
                perks.Problem(name, "spell " + std::to_string(*spell) + " is already in another slot");
            else
                spells[i] = *spell;
        }
        // Replaces the old loadout even where slots were refused, unlike the perks, which keep
        // their old level.
        d.spells = spells;
        perks.Keep(kept);
    }

    GroupReader mode(root.child("gameMode"), result);
    if (mode) {
        if (std::optional<int> v = mode.Int("GameModeChecker", true)) {
            if (*v < 1) {
                mode.Problem("GameModeChecker",
                             std::to_string(*v) + " is no progress value; kept " + std::to_string(d.gameModeChecker));
            } else {
                // Snaps to a value a clear can store: 10 is read as 7 and 20000 as 16383, each
                // with a problem noted.
                int clamped = LargestUnlockValueAtMost(std::min(*v, kHighestUnlockValue));
                if (clamped != *v)
                    mode.Problem("GameModeChecker", std::to_string(*v) + " is no progress a clear stores; read as " +
                                                        std::to_string(clamped));
                // The larger value wins, so reading a file never lowers progress the record
                // already holds.
                d.gameModeChecker = std::max(d.gameModeChecker, clamped);
            }
        }
        mode.Flag("Tutorial", d.tutorial, true);
        if (std::optional<int> v = mode.Int("Language")) d.language = *v;
        // Volumes end up between 0 and 1: 1.5 becomes 1, while a negative or malformed one keeps
        // the old volume.
        auto volume = [&](const char* name, float& into) {
            std::optional<float> v = mode.Float(name, true);
            if (!v) return;
            if (*v < 0) {
                mode.Problem(name, "a negative volume is ignored");
            } else if (*v > 1) {
                mode.Problem(name, "above full volume; read as 1");
                into = 1;
            } else {
                into = *v;
            }
        };
        volume("Sound", d.sound);
        volume("Music", d.music);
        for (size_t i = 0; i < kScoreNames.size(); ++i) mode.Count(kScoreNames[i], d.highScores[i]);
        mode.Flag("GameSpeed", d.gameSpeed);
        mode.Flag("CameraShake", d.cameraShake);
        // Whatever it says, its presence marks the event notice as seen.
        if (mode.Text("CheckAlarm", false)) d.checkAlarm = true;
        // Only True has an effect; a stored False does not clear a mission the record already
        // counts as cleared.
        for (size_t i = 0; i < d.hiddenClear.size(); ++i)
            if (std::optional<bool> b = mode.Bool(Indexed("HiddenClearList", i)); b && *b) d.hiddenClear[i] = true;
        mode.Flag("AutoFlip", d.autoFlip);
        mode.Keep(kept);
    }

    GroupReader user(root.child("userInfo"), result);
    if (user) {
        if (std::optional<std::string> code = user.Text("userCode", false)) {
            // A refused code leaves d.userCode unchanged.
            if (ValidCode(*code))
                d.userCode = *code;
            else
                user.Problem("userCode", "\"" + *code + "\" is no user code; a new one is made");
        }
        user.Keep(kept);
    }

    GroupReader ui(root.child("interfaceInfo"), result);
    if (ui) {
        InterfaceSettings& in = d.interface;
        if (std::optional<int> v = ui.Int("HandOdds")) {
            if (*v < InterfaceSettings::kHandOddsEasy || *v > InterfaceSettings::kHandOddsNever)
                ui.Problem("HandOdds",
                           std::to_string(*v) + " is no hand-odds setting; kept " + std::to_string(in.handOdds));
            else
                in.handOdds = *v;
        }
        if (std::optional<int> v = ui.Int("InterfaceScale")) {
            // Unlike HandOdds above, where a value out of range is dropped, the scale is moved to
            // the nearest bound.
            const int clamped = std::clamp(*v, InterfaceSettings::kScaleMin, InterfaceSettings::kScaleMax);
            if (clamped != *v)
                ui.Problem("InterfaceScale",
                           std::to_string(*v) + " % is out of range; read as " + std::to_string(clamped));
            in.interfaceScale = clamped;
        }
        ui.Flag("HighContrast", in.highContrast);
        // The file's list replaces the record's, so an action without an element ends up without
        // an entry. If the whole group is absent, the old entries stay.
        in.keys.clear();
        for (int i = 0; i < KeyBindings::kActionCount; ++i) {
            const std::string action = KeyBindings::ActionName(static_cast<HotKey>(i));
            if (std::optional<std::string> keys = ui.Text("Key" + action, false)) in.keys.emplace_back(action, *keys);
        }
        ui.Keep(kept);
    }

    // The set must name every group read above. One left out would be kept whole as unknown and
    // written a second time next to the writer's own.
    KeepUnknownGroups(root, {"achieveInfo", "achieveBoardInfo", "perksInfo", "gameMode", "userInfo", "interfaceInfo"},
                      kept);
    // Replaces earlier kept elements instead of adding to them, so repeated reads do not pile up
    // copies.
    d.kept = std::move(kept);
    return result;
}

// ---- the shop file ------------------------------------------------------------------------

namespace {

// Unit 3, column 0 gives "unitSkin3to0". The cloud backup builds the same names for its leaves.
std::string UnitCell(size_t u, size_t s) {
    return "unitSkin" + std::to_string(u) + "to" + std::to_string(s);
}

std::string CardCell(size_t c, size_t s) {
    return "cardSkin" + std::to_string(c) + "to" + std::to_string(s);
}

// Map entries past this one are written but never read back.
constexpr size_t kMapEntriesRead = 10;

// Column 0 is the look in use: it must be the row's own look or one of its owned slots.
template <class Row>
void CheckEquipped(GroupReader& reader, const std::string& name, Row& row, int base) {
    // The base look needs no owned slot. For a unit with base 2, a row starting 7, 2, 2 and never
    // holding 7 again is set back to 2. It has to run after the whole row is read, or a later slot
    // that owns the look would be missed.
    if (row[0] == base) return;
    for (size_t s = 1; s < row.size(); ++s)
        if (row[s] == row[0]) return;
    reader.Problem(name, "skin " + std::to_string(row[0]) + " is in use but not owned; the base look is used");
    row[0] = base;
}

}  // namespace

// Writes every cell of each table, including those still on their defaults, and the kept elements
// last.
std::string ShopDataFile::Write(const ShopData& d) {
    pugi::xml_document doc;
    pugi::xml_node root = NewDocument(doc);
    AddInt(root.append_child("shopInfo"), "redShard", d.redShard);
    pugi::xml_node units = root.append_child("unitSkinInfo");
    for (size_t u = 0; u < d.unitSkins.size(); ++u)
        for (size_t s = 0; s < d.unitSkins[u].size(); ++s) AddInt(units, UnitCell(u, s), d.unitSkins[u][s]);
    pugi::xml_node cards = root.append_child("cardSkinInfo");
    for (size_t c = 0; c < d.cardSkins.size(); ++c)
        for (size_t s = 0; s < d.cardSkins[c].size(); ++s) AddInt(cards, CardCell(c, s), d.cardSkins[c][s]);
    pugi::xml_node maps = root.append_child("mapSkinInfo");
    for (size_t k = 0; k < d.mapSkins.size(); ++k) AddInt(maps, Indexed("mapSkin", k), d.mapSkins[k]);
    AppendKept(root, d.kept);
    return Finish(doc);
}

// The skin tables are reset before their groups are read, so a missing group leaves defaults and
// not the record's old skins. redShard and rewardState keep their old value when absent.
DataFileRead ShopDataFile::Read(std::string_view text, ShopData& d, const ProgressLimits& limits) {
    DataFileRead result;
    pugi::xml_document doc;
    if (!Parse(doc, text, result)) return result;
    pugi::xml_node root = doc.child("root");
    std::vector<KeptElement> kept;

    GroupReader shop(root.child("shopInfo"), result);
    if (shop) {
        shop.Count("redShard", d.redShard);
        shop.Keep(kept);
    }

    // Each table starts from its defaults; the file then says what is owned and in use.
    d.unitSkins = ShopData::DefaultUnitSkins();
    GroupReader units(root.child("unitSkinInfo"), result);
    if (units) {
        if (std::optional<int> state = units.Int("rewardState")) {
            if (*state < 0 || *state > 3)
                units.Problem("rewardState", std::to_string(*state) + " is no reward state");
            else
                d.rewardState = *state;
        }
        for (size_t u = 0; u < d.unitSkins.size(); ++u) {
            const int base = static_cast<int>(u);
            for (size_t s = 0; s < d.unitSkins[u].size(); ++s) {
                const std::string name = UnitCell(u, s);
                std::optional<int> v = units.Int(name);
                if (!v) continue;
                const std::vector<int>& looks = limits.unitSkinValues[u];
                // A unit's own number is accepted without being listed. Other values must be in
                // the unit's list when the limits know the looks; otherwise any number from 0 up
                // passes.
                bool known =
                    *v == base ||
                    (limits.unitSkinsKnown ? std::find(looks.begin(), looks.end(), *v) != looks.end() : *v >= 0);
                if (known)
                    d.unitSkins[u][s] = *v;
                else
                    units.Problem(name, "skin " + std::to_string(*v) + " is no look of unit " + std::to_string(u));
            }
            CheckEquipped(units, UnitCell(u, 0), d.unitSkins[u], base);
        }
        units.Keep(kept);
    }

    d.cardSkins = ShopData::DefaultCardSkins();
    GroupReader cards(root.child("cardSkinInfo"), result);
    if (cards) {
        for (size_t c = 0; c < d.cardSkins.size(); ++c) {
            // A count of 0 or less means the number of card skins is unknown, and then only
            // negative values are refused.
            const int count = limits.cardSkinCount[c];
            for (size_t s = 0; s < d.cardSkins[c].size(); ++s) {
                const std::string name = CardCell(c, s);
                std::optional<int> v = cards.Int(name);
                if (!v) continue;
                if (*v < 0 || (count > 0 && *v >= count))
                    cards.Problem(name, "card skin " + std::to_string(*v) + " does not exist");
                else
                    d.cardSkins[c][s] = *v;
            }
        }
        cards.Keep(kept);
    }
    // The second card face is the base face: always owned.
    d.cardSkins[1][2] = 1;
    // Runs after the base face is put in place, so a second row with skin 1 in use passes even if
    // the file does not list it as owned. Both rows fall back to skin 0.
    if (cards)
        for (size_t c = 0; c < d.cardSkins.size(); ++c) CheckEquipped(cards, CardCell(c, 0), d.cardSkins[c], 0);

    d.mapSkins.fill(0);
    GroupReader maps(root.child("mapSkinInfo"), result);
    if (maps) {
        for (size_t k = 0; k < d.mapSkins.size(); ++k) {
            const std::string name = Indexed("mapSkin", k);
            if (k >= kMapEntriesRead) {
                // Asking for the name marks it as known, so Keep does not store the element. The
                // writer emits all entries itself, and a kept copy would appear twice.
                maps.Text(name, false);  // known, not read back
                continue;
            }
            std::optional<int> v = maps.Int(name);
            if (!v) continue;
            if (*v < 0 || (limits.mapSkinCount > 0 && *v >= limits.mapSkinCount))
                maps.Problem(name, "map skin " + std::to_string(*v) + " does not exist");
            else
                d.mapSkins[k] = *v;
        }
        // Entries that were absent, refused or not read back are 0 here, so they cannot make
        // another skin count as owned.
        CheckEquipped(maps, "mapSkin0", d.mapSkins, 0);
        maps.Keep(kept);
    }

    KeepUnknownGroups(root, {"shopInfo", "unitSkinInfo", "cardSkinInfo", "mapSkinInfo"}, kept);
    d.kept = std::move(kept);
    return result;
}

// ---- the other file -----------------------------------------------------------------------

std::string OtherDataFile::Write(const OtherData& d) {
    pugi::xml_document doc;
    pugi::xml_node root = NewDocument(doc);
    pugi::xml_node update = root.append_child("updateInfo");
    // Both markers are written as True whatever the record holds, so any file written here reads
    // back as notice seen and event shards given.
    AddBool(update, "updateversion2point84", true);
    AddBool(update, "EventRedShard4", true);
    AppendKept(root, d.kept);
    return Finish(doc);
}

DataFileRead OtherDataFile::Read(std::string_view text, OtherData& d) {
    DataFileRead result;
    pugi::xml_document doc;
    if (!Parse(doc, text, result)) return result;
    pugi::xml_node root = doc.child("root");
    std::vector<KeptElement> kept;
    GroupReader update(root.child("updateInfo"), result);
    if (update) {
        // Presence alone decides, and the text is not looked at. The flags are only ever set here,
        // so one already true in the record survives a file without the element.
        if (update.Text("updateversion2point84", false)) d.updateNoticeSeen = true;
        if (update.Text("EventRedShard4", false)) d.eventRedShardGiven = true;
        update.Keep(kept);
    }
    KeepUnknownGroups(root, {"updateInfo"}, kept);
    d.kept = std::move(kept);
    return result;
}

}  // namespace game
