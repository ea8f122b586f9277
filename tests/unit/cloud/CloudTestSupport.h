/*
 * Lets cloud code be tested without a disk or a server. Files and cloud leaves live in public maps
 * that a test can fill or inspect, and public switches make writes, puts or gets fail. Cloud
 * answers queue up until they are taken, so a test decides when a reply arrives. The document
 * builders produce complete user and shop XML from a seed, and the same arguments give the same
 * text, so a test can rebuild what it expects to find.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/CloudStore.h"
#include "engine/Services.h"

namespace cloudtest {

// The data folder in memory; a write of a name in `failWrites` fails as a full disk would.
class MemoryFiles : public engine::FileStore {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> failWrites;
    // Counts successful writes only; a refused one returns before the increment.
    int writes = 0;

    std::string DataDir() const override { return "/memory"; }
    bool Exists(const std::string& name) const override { return files.count(name) > 0; }
    std::optional<std::string> Read(const std::string& name) const override {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool WriteAtomic(const std::string& name, std::string_view data) override {
        // Refused before anything changes, so the earlier contents stay in place, as they must
        // when an atomic write fails.
        if (failWrites.count(name)) return false;
        ++writes;
        files[name] = std::string(data);
        return true;
    }
    bool Delete(const std::string& name) override { return files.erase(name) > 0; }
    // The contents are dropped and not kept under another name. As with Delete, the result is
    // false when there was no such file.
    bool MoveAside(const std::string& name) override { return Delete(name); }
};

// A store in memory that answers when told to; it can fail or keep quiet.
class FakeCloudStore : public engine::CloudStore {
public:
    std::map<std::string, std::string> leaves;  // "category|code|path" -> value
    int failPuts = 0;                           // this many next puts fail
    int failGetsFrom = 0;                       // gets from this one on (1-based) fail; 0 never
    bool silent = false;                        // nothing is answered
    int puts = 0;
    int gets = 0;

    static std::string Key(const std::string& category, const std::string& code, const std::string& path) {
        return category + "|" + code + "|" + path;
    }
    // Stores the leaves at once and queues one answer for the whole list. Leaves stored earlier
    // under other paths stay as they are.
    std::uint64_t Put(std::string category, std::string code, std::vector<engine::CloudLeaf> list) override {
        ++puts;
        engine::CloudAnswer answer;
        answer.request = nextId;
        if (failPuts > 0) {
            --failPuts;
            // Only the text is set here; kind keeps the value a new CloudAnswer starts with. The
            // get below fails in the same way.
            answer.error = "server closed the connection unexpectedly";
        } else {
            for (const auto& leaf : list) leaves[Key(category, code, leaf.path)] = leaf.value;
            answer.kind = engine::CloudAnswer::Kind::Stored;
        }
        // Silence holds back only the answer: the leaves are still stored, the put is counted and
        // its id is used up.
        if (!silent) pending.push_back(answer);
        // The increment comes after the return value is taken, so the caller gets the same id that
        // the queued answer carries.
        return nextId++;
    }
    // Queues one answer per path, all under one request id. An empty list queues nothing but still
    // counts as a get and uses an id.
    std::uint64_t Get(std::string category, std::string code, std::vector<std::string> paths) override {
        ++gets;
        for (const std::string& path : paths) {
            engine::CloudAnswer answer;
            answer.request = nextId;
            answer.path = path;
            auto it = leaves.find(Key(category, code, path));
            // gets already includes this call, so 2 lets the first get through and fails the
            // second and all later ones. Unlike failPuts it does not run down, and it is tested
            // before the lookup result, so stored leaves fail too.
            if (failGetsFrom && gets >= failGetsFrom) {
                answer.error = "server closed the connection unexpectedly";
            } else if (it == leaves.end()) {
                answer.kind = engine::CloudAnswer::Kind::Missing;
            } else {
                answer.kind = engine::CloudAnswer::Kind::Value;
                answer.value = it->second;
            }
            if (!silent) pending.push_back(answer);
        }
        return nextId++;
    }
    // Taking the answers empties the queue, so each one is delivered once.
    std::vector<engine::CloudAnswer> TakeAnswers() override { return std::exchange(pending, {}); }

private:
    std::uint64_t nextId = 1;
    std::vector<engine::CloudAnswer> pending;
};

// A whole user file and shop file as the game writes them; `seed` varies every value. Without
// `interface` the user file is one from before the interface settings.
inline std::string UserDocument(int seed, const std::string& code = "NULL", bool interface = true) {
    // Each use below passes a different i, all under 100, so no two of these fields share a number
    // and neighbouring seeds do not overlap. Seed 3 with i = 40 gives 340.
    auto n = [&](int i) { return std::to_string(seed * 100 + i); };
    // Alternates with the parity of seed + i, so moving to the next seed flips each of these
    // flags: b(1) is True for seed 2 and False for seed 3.
    auto b = [&](int i) { return (seed + i) % 2 ? std::string("True") : std::string("False"); };
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<root>\n<achieveInfo>";
    x += "<AchieveChecker>" + n(1) + "</AchieveChecker><AchieveChecker2>" + n(2) + "</AchieveChecker2>";
    x += "<RewardChecker>" + n(3) + "</RewardChecker><RewardChecker2>" + n(4) + "</RewardChecker2>";
    for (int i = 0; i < 25; ++i)
        x += "<AchieveCount" + std::to_string(i) + ">" + n(5 + i) + "</AchieveCount" + std::to_string(i) + ">";
    x += "</achieveInfo>\n<achieveBoardInfo><Shard>" + n(30) + "</Shard><S1>" + b(0) + "</S1><S3>" + n(31) + "</S3>";
    // Starts at 1 because S1 above already used b(0).
    int k = 1;
    for (const char* flag : {"A0", "A1", "A3", "A5", "B1", "B5", "D4", "Goblin", "Slime", "Orc", "Skeleton"})
        x += std::string("<") + flag + ">" + b(k++) + "</" + flag + ">";
    k = 32;
    // achieve is fixed at 0 and takes no number, so the count runs on past it: failed gets n(34)
    // and hard gets n(35).
    for (const char* counter : {"hell", "summon", "failed", "achieve", "hard", "easy", "killBoss", "killMonster"})
        x += std::string("<") + counter + ">" + (std::string(counter) == "achieve" ? "0" : n(k++)) + "</" + counter +
             ">";
    x += "</achieveBoardInfo>\n<perksInfo>";
    // Perk levels wrap to stay within 0 to 4, and the AP values below within 0 to 10.
    for (int i = 0; i < 12; ++i)
        x += "<P" + std::to_string(i) + ">" + std::to_string((seed + i) % 5) + "</P" + std::to_string(i) + ">";
    for (int i = 1; i <= 5; ++i)
        x += "<AP" + std::to_string(i) + ">" + std::to_string((seed + i) % 11) + "</AP" + std::to_string(i) + ">";
    x += "</perksInfo>\n<gameMode>";
    for (int j = 0; j < 8; ++j)
        x += "<HiddenClearList" + std::to_string(j) + ">" + b(j) + "</HiddenClearList" + std::to_string(j) + ">";
    x += "<GameModeChecker>" + n(40) + "</GameModeChecker><Tutorial>" + b(1) + "</Tutorial>";
    x += "<Language>" + std::to_string(seed % 4) + "</Language><Sound>0." + std::to_string(seed % 10) + "</Sound>";
    // The offset of 3 keeps Music different from Sound: seed 8 gives 0.8 for Sound and 0.1 for
    // Music.
    x += "<Music>0." + std::to_string((seed + 3) % 10) + "</Music>";
    const char* scores[] = {"NormalScore", "HardScore",   "HellScore",   "Trial1Score", "Trial2Score",
                            "Trial3Score", "Trial4Score", "Trial5Score", "Trial6Score", "Trial7Score",
                            "Trial8Score", "Trial9Score", "Trial10Score"};
    k = 50;
    for (const char* score : scores) x += std::string("<") + score + ">" + n(k++) + "</" + score + ">";
    x += "<GameSpeed>" + b(2) + "</GameSpeed><CameraShake>" + b(3) + "</CameraShake><CheckAlarm>True</CheckAlarm>";
    x += "<AutoFlip>" + b(4) + "</AutoFlip></gameMode>\n<userInfo><userCode>" + code + "</userCode></userInfo>\n";
    if (interface) {
        // The scale cycles through 75, 100, 125 and 150. An odd seed binds W and Space, an even
        // one Z and "P Return", so a binding with two keys is covered as well.
        x += "<interfaceInfo><HandOdds>" + std::to_string(seed % 3) + "</HandOdds><InterfaceScale>" +
             std::to_string(75 + 25 * (seed % 4)) + "</InterfaceScale><HighContrast>" + b(5) + "</HighContrast>";
        x += "<KeyMissions>" + std::string(seed % 2 ? "W" : "Z") + "</KeyMissions><KeyPause>" +
             std::string(seed % 2 ? "Space" : "P Return") + "</KeyPause></interfaceInfo>\n";
    }
    x += "</root>\n";
    return x;
}

// Without rewardState that element is left out altogether, not written as 0. The shard count is
// seed * 10 + 7, so seed 4 gives 47.
inline std::string ShopDocument(int seed, bool rewardState = true) {
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<root>\n<shopInfo><redShard>" +
                    std::to_string(seed * 10 + 7) + "</redShard></shopInfo>\n<unitSkinInfo>";
    if (rewardState) x += "<rewardState>" + std::to_string(seed % 4) + "</rewardState>";
    for (int u = 0; u < 14; ++u)
        for (int s = 0; s < 20; ++s) {
            std::string name = "unitSkin" + std::to_string(u) + "to" + std::to_string(s);
            // Each skin holds its unit's index, and slot 1 adds the seed. With seed 3,
            // unitSkin5to1 is 8 and the other unitSkin5 entries are 5.
            x += "<" + name + ">" + std::to_string(u + (s == 1 ? seed : 0)) + "</" + name + ">";
        }
    x += "</unitSkinInfo>\n<cardSkinInfo>";
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 10; ++s) {
            std::string name = "cardSkin" + std::to_string(c) + "to" + std::to_string(s);
            // cardSkin1to2 is 1 whatever the seed, slot 3 of both rows holds the seed, and the
            // rest are 0.
            x += "<" + name + ">" + std::to_string(c == 1 && s == 2 ? 1 : (s == 3 ? seed : 0)) + "</" + name + ">";
        }
    x += "</cardSkinInfo>\n<mapSkinInfo>";
    // Only mapSkin0 depends on the seed, and seeds that are multiples of 3 leave it at 0 as well.
    for (int m = 0; m < 20; ++m)
        x += "<mapSkin" + std::to_string(m) + ">" + std::to_string(m == 0 ? seed % 3 : 0) + "</mapSkin" +
             std::to_string(m) + ">";
    x += "</mapSkinInfo>\n</root>\n";
    return x;
}

}  // namespace cloudtest
