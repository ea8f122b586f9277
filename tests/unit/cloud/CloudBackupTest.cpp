/*
 * Checks which leaves are sent and read, and the rules the manager follows when it uploads,
 * restores, retries and gives up, all in memory. A Rig joins a file map, a fake store and a clock
 * that only the test moves. SaveFirebase or LoadFirebase puts a request in and Poll takes up the
 * answers, one restore step at a time, so a restore runs through after kRestoreSteps polls. Tests
 * spoil the fake store's leaves or tell it to fail, then compare Feedback, the file map and
 * restoredWith. Documents are built from a seed, which tells local values from backed-up ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "CloudTestSupport.h"
#include "game/common/KeyBindings.h"
#include "persistence/CloudLeaves.h"
#include "persistence/FirebaseManager.h"

namespace {

using game::CloudEvent;
using game::CloudLeaves;
using game::FirebaseManager;
using namespace cloudtest;

// Starts with K, so its leaves are stored under category "K", the first part of the keys the tests
// build by hand.
const std::string kCode = "Kq7Zr2XbA9";

// The text of root/GROUP/NAME in a document, "<none>" when absent.
std::string Element(const std::string& document, const std::string& group, const std::string& name) {
    pugi::xml_document doc;
    doc.load_string(document.c_str());
    pugi::xml_node element = doc.child("root").child(group.c_str()).child(name.c_str());
    return element ? element.text().get() : "<none>";
}

// The manager points at files and store and its lambdas capture this, so a Rig must not be moved,
// and firebase comes last to be destroyed before them.
struct Rig {
    MemoryFiles files;
    FakeCloudStore store;
    double now = 100.0;
    std::vector<std::string> restoredWith;
    std::unique_ptr<FirebaseManager> firebase;

    explicit Rig(bool withStore = true) {
        FirebaseManager::Files access;
        access.files = &files;
        firebase = std::make_unique<FirebaseManager>(withStore ? &store : nullptr, access, FirebaseManager::Options{},
                                                     [this] { return now; });
        // Records the code on each call, so a test can tell that a restore reported once, or that
        // a failed one did not report at all.
        firebase->onRestored = [this](const std::string& code, const std::string&, const std::string&) {
            restoredWith.push_back(code);
        };
    }
    void Local(int seed, const std::string& code = kCode) {
        files.files[CloudLeaves::kUserFile] = UserDocument(seed, code);
        files.files[CloudLeaves::kShopFile] = ShopDocument(seed);
    }
    // Uploads the documents of `seed` under the code, through the same manager.
    void Backup(int seed) {
        // The local files are put back afterwards, so a backup changes only the store and the test
        // sets its own local state next.
        auto saved = files.files;
        Local(seed);
        ASSERT_TRUE(firebase->SaveFirebase(kCode));
        firebase->Poll();
        ASSERT_EQ(firebase->Feedback().event, CloudEvent::Uploaded);
        files.files = saved;
    }
    void PollFrames(int frames) {
        for (int i = 0; i < frames; ++i) firebase->Poll();
    }
};

TEST(CloudLeavesTest, TheUploadSendsEveryTreeLeafInOrderAndNothingElse) {
    std::string error;
    auto leaves = CloudLeaves::Upload(UserDocument(3), ShopDocument(3), error);
    ASSERT_TRUE(leaves) << error;
    std::vector<std::string> paths;
    for (const auto& leaf : *leaves) paths.push_back(leaf.path);
    // User leaves by group: 30 achieveInfo, 21 achieveBoardInfo, 11 perksInfo, 28 gameMode and 5
    // interfaceInfo make 95. The indices below pin the group borders, for example 29 and 30, or 89
    // and 90; the shop's 302 leaves start at 95.
    ASSERT_EQ(paths.size(), 95u + 302u);
    EXPECT_EQ(paths[0], "SaveUserData/achieveInfo/AchieveChecker");
    EXPECT_EQ(paths[1], "SaveUserData/achieveInfo/AchieveChecker2");
    EXPECT_EQ(paths[4], "SaveUserData/achieveInfo/AchieveCount0");
    EXPECT_EQ(paths[29], "SaveUserData/achieveInfo/Shard");
    EXPECT_EQ(paths[30], "SaveUserData/achieveBoardInfo/S1");
    EXPECT_EQ(paths[51], "SaveUserData/perksInfo/P0");
    EXPECT_EQ(paths[62], "SaveUserData/gameMode/GameModeChecker");
    EXPECT_EQ(paths[89], "SaveUserData/gameMode/HiddenClearList7");
    EXPECT_EQ(paths[90], "SaveUserData/interfaceInfo/HandOdds");
    EXPECT_EQ(paths[92], "SaveUserData/interfaceInfo/HighContrast");
    EXPECT_EQ(paths[93], "SaveUserData/interfaceInfo/KeyMissions");
    EXPECT_EQ(paths[94], "SaveUserData/interfaceInfo/KeyPause");
    EXPECT_EQ(paths[95], "SaveShopData/shopInfo/redShard");
    EXPECT_EQ(paths[96], "SaveShopData/unitSkinInfo/rewardState");
    EXPECT_EQ(paths[97], "SaveShopData/unitSkinInfo/unitSkin0to0");
    EXPECT_EQ(paths.back(), "SaveShopData/cardSkinInfo/cardSkin1to9");
    // Shard is sent under achieveInfo although its element lives in achieveBoardInfo, so path and
    // document group differ for this leaf.
    EXPECT_EQ((*leaves)[29].value, Element(UserDocument(3), "achieveBoardInfo", "Shard"));
    // The leading slash ties each text to the start of a leaf name, so "AP1" also rules out AP10,
    // but "P11" does not match inside another name.
    for (const char* absent : {"P11", "AP1", "CameraShake", "CheckAlarm", "userCode", "mapSkin0"}) {
        for (const std::string& path : paths)
            EXPECT_EQ(path.find(std::string("/") + absent), std::string::npos) << path;
    }
    auto withoutShop = CloudLeaves::Upload(UserDocument(3), std::nullopt, error);
    ASSERT_TRUE(withoutShop);
    EXPECT_EQ(withoutShop->size(), 95u);
    // The last argument leaves the interface settings out of the document; their 5 leaves are then
    // not sent, 95 - 5 = 90.
    auto beforeInterface = CloudLeaves::Upload(UserDocument(3, "NULL", false), std::nullopt, error);
    ASSERT_TRUE(beforeInterface);
    EXPECT_EQ(beforeInterface->size(), 90u);
    EXPECT_FALSE(CloudLeaves::Upload("<root><unclosed>", std::nullopt, error));
}

TEST(CloudLeavesTest, TheRestoreReadsItsSixtySixLeavesInFourStepsThenTheInterfaceSettings) {
    // The four counted steps hold 1 + 26 + 11 + 28 = 66 leaves; the interface step comes last and
    // is not part of that number.
    const auto& steps = CloudLeaves::RestoreSteps();
    EXPECT_EQ(steps[0], std::vector<std::string>{"SaveShopData/shopInfo/redShard"});
    ASSERT_EQ(steps[1].size(), 26u);
    EXPECT_EQ(steps[1][0], "SaveUserData/achieveInfo/AchieveChecker");
    EXPECT_EQ(steps[1][1], "SaveUserData/achieveInfo/RewardChecker");
    EXPECT_EQ(steps[1][4], "SaveUserData/achieveInfo/Shard");
    EXPECT_EQ(steps[1][25], "SaveUserData/achieveBoardInfo/killMonster");
    ASSERT_EQ(steps[2].size(), 11u);
    EXPECT_EQ(steps[2][10], "SaveUserData/perksInfo/P10");
    ASSERT_EQ(steps[3].size(), 28u);
    EXPECT_EQ(steps[3][19], "SaveUserData/gameMode/Language");
    EXPECT_EQ(steps[3][27], "SaveUserData/gameMode/HiddenClearList7");
    // A leaf is asked for each action, bound or not, while the upload sends only the key elements
    // the document contains. KeySettings, for one, is not among the five interface leaves uploaded
    // in the test above.
    ASSERT_EQ(steps[4].size(), 3u + game::KeyBindings::kActionCount);
    EXPECT_EQ(steps[4][0], "SaveUserData/interfaceInfo/HandOdds");
    EXPECT_EQ(steps[4][3], "SaveUserData/interfaceInfo/KeySettings");
    EXPECT_EQ(steps[4].back(), "SaveUserData/interfaceInfo/KeyPause");
}

TEST(CloudLeavesTest, CodesAreTenLettersOrDigitsAndNothingElse) {
    struct Case {
        std::string code;
        bool valid;
    };
    // Only ASCII letters and digits pass. The cases with a newline, quote, space, %, _ or zero
    // byte in them are ten bytes long, apart from the SQL text, so they are refused for the
    // character alone. The explicit length 10 keeps the zero byte in the string.
    const Case cases[] = {
        {"Kq7Zr2XbA9", true},
        {"0000000000", true},
        {"", false},
        {"Kq7Zr2XbA", false},
        {"Kq7Zr2XbA9x", false},
        {"Kq7Zr2Xb'9", false},
        {"' OR 1=1--", false},
        {"Kq7Zr2 bA9", false},
        {"Kq7Zr2XbA\n", false},
        {"Kq7Zr2Xb%9", false},
        {"Kq7Zr2Xb_9", false},
        {"K\xc3\xa9q7Zr2XbA", false},
        {"Kq7Zr2X\xc3\xa9", false},
        {std::string("Kq7Zr\0XbA9", 10), false},
        {std::string(4096, 'A'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(CloudLeaves::ValidCode(c.code), c.valid) << c.code;
    EXPECT_EQ(CloudLeaves::Category("android", "7bcdefghij"), "android7");
    EXPECT_EQ(CloudLeaves::Category("", kCode), "K");
}

TEST(CloudBackupTest, BadCodesAndAMissingConnectionSendNothingAndSaySo) {
    Rig rig;
    rig.Local(1);
    // The last code is ten bytes, two of them one accented letter, so it would pass a length check
    // and fails only on its characters.
    for (const std::string code :
         {"", "short", "Kq7Zr2Xb'9", "'; DROP TABLE", "Kq7Zr2XbA9Kq7Zr2XbA9", "K\xc3\xa9q7Zr2Xb"}) {
        EXPECT_FALSE(rig.firebase->SaveFirebase(code));
        EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::InvalidCode);
        EXPECT_FALSE(rig.firebase->LoadFirebase(code));
        EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::InvalidCode);
    }
    EXPECT_EQ(rig.store.puts + rig.store.gets, 0);
    Rig offline(false);
    EXPECT_FALSE(offline.firebase->SaveFirebase(kCode));
    EXPECT_EQ(offline.firebase->Feedback().event, CloudEvent::NotConfigured);
    EXPECT_FALSE(offline.firebase->LoadFirebase(kCode));
    EXPECT_EQ(offline.firebase->Feedback().event, CloudEvent::NotConfigured);
}

TEST(CloudBackupTest, ARestoreReplacesTheBackedUpValuesAndKeepsWhatTheBackupDoesNotHold) {
    Rig rig;
    rig.Backup(7);
    // Seed 2 is behind the backup's seed 7, so no confirmation is asked, and the other code shows
    // whether the restore writes its own.
    rig.Local(2, "OtherCode1");
    std::string localUser = rig.files.files[CloudLeaves::kUserFile];
    std::string localShop = rig.files.files[CloudLeaves::kShopFile];
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    // RestoreStep is the step whose answer is awaited; each Poll takes that answer and moves on to
    // the next. The last Poll also writes the files, since Restored is checked right after the
    // loop.
    for (int step = 0; step < CloudLeaves::kRestoreSteps; ++step) {
        EXPECT_EQ(rig.firebase->RestoreStep(), step);
        rig.firebase->Poll();
    }
    ASSERT_EQ(rig.firebase->Feedback().event, CloudEvent::Restored) << rig.firebase->Feedback().detail;
    ASSERT_EQ(rig.restoredWith, std::vector<std::string>{kCode});
    const std::string& user = rig.files.files[CloudLeaves::kUserFile];
    const std::string& shop = rig.files.files[CloudLeaves::kShopFile];
    std::string backupUser = UserDocument(7);
    struct Case {
        const char* group;
        const char* name;
        bool fromBackup;
    };
    // The false rows have different causes: P11 and CameraShake are not uploaded, while Language
    // is read in the game-mode step and the local text stays all the same.
    const Case cases[] = {
        {"achieveInfo", "AchieveChecker", true},
        {"achieveInfo", "RewardChecker2", true},
        {"achieveInfo", "AchieveCount3", false},
        {"achieveBoardInfo", "Shard", true},
        {"achieveBoardInfo", "killMonster", true},
        {"achieveBoardInfo", "Goblin", true},
        {"perksInfo", "P0", true},
        {"perksInfo", "P10", true},
        {"perksInfo", "P11", false},
        {"perksInfo", "AP3", false},
        {"gameMode", "GameModeChecker", true},
        {"gameMode", "Sound", true},
        {"gameMode", "Trial10Score", true},
        {"gameMode", "AutoFlip", true},
        {"gameMode", "CameraShake", false},
        {"gameMode", "Language", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Element(user, c.group, c.name), Element(c.fromBackup ? backupUser : localUser, c.group, c.name))
            << c.group << "/" << c.name;
    }
    // Hidden missions are only ever marked cleared: a local True stays, a backed-up True arrives.
    for (int j = 0; j < 8; ++j) {
        std::string name = "HiddenClearList" + std::to_string(j);
        bool either = Element(localUser, "gameMode", name) == "True" || Element(backupUser, "gameMode", name) == "True";
        EXPECT_EQ(Element(user, "gameMode", name), either ? "True" : "False") << name;
    }
    // The local file had "OtherCode1": a restore also moves the player over to the code it read
    // from.
    EXPECT_EQ(Element(user, "userInfo", "userCode"), kCode);
    EXPECT_EQ(Element(shop, "shopInfo", "redShard"), Element(ShopDocument(7), "shopInfo", "redShard"));
    // Of the shop document a restore reads only redShard, so skins stay as they are locally even
    // where the upload contains them.
    const std::pair<const char*, const char*> kept[] = {{"unitSkinInfo", "unitSkin3to1"},
                                                        {"unitSkinInfo", "rewardState"},
                                                        {"cardSkinInfo", "cardSkin0to3"},
                                                        {"mapSkinInfo", "mapSkin0"}};
    for (const auto& [group, name] : kept)
        EXPECT_EQ(Element(shop, group, name), Element(localShop, group, name)) << name;
}

TEST(CloudBackupTest, InterfaceSettingsComeBackWholeAndABackupWithoutThemKeepsTheLocalOnes) {
    enum class Local { Changed, Fresh };
    struct Case {
        const char* what;
        bool backupHasThem;
        Local local;
        std::map<std::string, std::string> expected;  // interfaceInfo element -> text
    };
    const std::string backup = UserDocument(7);
    const Case cases[] = {
        {"backed up over changed local settings",
         true,
         Local::Changed,
         {{"HandOdds", Element(backup, "interfaceInfo", "HandOdds")},
          {"InterfaceScale", Element(backup, "interfaceInfo", "InterfaceScale")},
          {"HighContrast", Element(backup, "interfaceInfo", "HighContrast")},
          {"KeyMissions", "W"},
          {"KeyPause", "Space"},
          {"KeySpells", "<none>"}}},
        {"backed up onto a new device", true, Local::Fresh, {{"InterfaceScale", "150"}, {"KeyPause", "Space"}}},
        {"an old backup over changed local settings",
         false,
         Local::Changed,
         {{"HandOdds", "2"}, {"InterfaceScale", "125"}, {"KeyMissions", "Z"}, {"KeySpells", "X"}}},
        {"an old backup onto a new device", false, Local::Fresh, {{"HandOdds", "<none>"}, {"KeyPause", "<none>"}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.files.files[CloudLeaves::kUserFile] = UserDocument(7, kCode, c.backupHasThem);
        rig.files.files[CloudLeaves::kShopFile] = ShopDocument(7);
        ASSERT_TRUE(rig.firebase->SaveFirebase(kCode));
        rig.firebase->Poll();
        rig.files.files.clear();
        if (c.local == Local::Changed) {
            std::string local = UserDocument(2, "OtherCode1");
            // The extra binding goes in just before the closing tag, so the document must contain
            // interfaceInfo; otherwise find gives npos and insert throws.
            local.insert(local.find("</interfaceInfo>"), "<KeySpells>X</KeySpells>");
            rig.files.files[CloudLeaves::kUserFile] = local;
            rig.files.files[CloudLeaves::kShopFile] = ShopDocument(2);
        }
        ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
        rig.PollFrames(CloudLeaves::kRestoreSteps);
        ASSERT_EQ(rig.firebase->Feedback().event, CloudEvent::Restored) << c.what;
        for (const auto& [name, text] : c.expected)
            EXPECT_EQ(Element(rig.files.files[CloudLeaves::kUserFile], "interfaceInfo", name), text)
                << c.what << ": " << name;
    }
}

TEST(CloudBackupTest, MalformedInterfaceSettingsAreRefusedAndTheRestoreGoesOn) {
    Rig rig;
    rig.Backup(7);
    // Each value is out of range, of the wrong kind or empty. The KeyMissions text carries a tag
    // for KeyQuit, which must not turn up as an element of its own.
    const std::pair<const char*, const char*> hostile[] = {{"HandOdds", "7"},
                                                           {"InterfaceScale", "500"},
                                                           {"HighContrast", "yes"},
                                                           {"KeyMissions", "W\n<KeyQuit>Q"},
                                                           {"KeyPause", ""}};
    for (const auto& [name, value] : hostile)
        rig.store.leaves[FakeCloudStore::Key("K", kCode, std::string("SaveUserData/interfaceInfo/") + name)] = value;
    rig.store.leaves[FakeCloudStore::Key("K", kCode, "SaveUserData/interfaceInfo/KeySpells")] = "X";
    rig.Local(2);
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    rig.PollFrames(CloudLeaves::kRestoreSteps);
    // Interface settings do not count towards the values a restore needs, so refusing five of them
    // cannot stop it.
    ASSERT_EQ(rig.firebase->Feedback().event, CloudEvent::Restored);
    const std::string& user = rig.files.files[CloudLeaves::kUserFile];
    for (const auto& [name, value] : hostile) EXPECT_EQ(Element(user, "interfaceInfo", name), "<none>") << name;
    EXPECT_EQ(Element(user, "interfaceInfo", "KeySpells"), "X");
    EXPECT_EQ(Element(user, "interfaceInfo", "KeyQuit"), "<none>");
}

TEST(CloudBackupTest, MissingLeavesCompleteTheRestoreOnlyWhileSixtyValuesArrive) {
    struct Case {
        int missing;  // leaves taken out of the backup, from the end of the game-mode step
        CloudEvent outcome;
    };
    // Of 66 counted values at least 60 must arrive: 66 - 6 = 60 restores, 66 - 7 = 59 is
    // incomplete. None at all is reported as no backup rather than as an incomplete one.
    const Case cases[] = {
        {0, CloudEvent::Restored},    {6, CloudEvent::Restored},  {7, CloudEvent::Incomplete},
        {40, CloudEvent::Incomplete}, {66, CloudEvent::NoBackup},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Backup(5);
        // The interface settings count for nothing: a backup from before them has none.
        const auto& steps = CloudLeaves::RestoreSteps();
        for (const std::string& path : steps.back()) rig.store.leaves.erase(FakeCloudStore::Key("K", kCode, path));
        std::vector<std::string> all;
        // Joins the counted steps in order and stops before the interface step. Taking 40 from the
        // end removes the 28 game-mode leaves, the 11 perks and one from the step before.
        for (auto step = steps.begin(); step + 1 != steps.end(); ++step)
            all.insert(all.end(), step->begin(), step->end());
        for (int i = 0; i < c.missing; ++i)
            rig.store.leaves.erase(FakeCloudStore::Key("K", kCode, all[all.size() - 1 - i]));
        rig.Local(1);
        auto before = rig.files.files;
        ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
        rig.PollFrames(CloudLeaves::kRestoreSteps);
        EXPECT_EQ(rig.firebase->Feedback().event, c.outcome) << c.missing << " missing";
        if (c.outcome != CloudEvent::Restored) {
            EXPECT_EQ(rig.files.files, before) << c.missing << " missing";
            EXPECT_TRUE(rig.restoredWith.empty());
        }
    }
}

TEST(CloudBackupTest, ScoresChangeOnlyWhenAllThirteenArrived) {
    Rig rig;
    rig.Backup(5);
    // 65 of 66 values remain, so the restore as a whole goes through; the scores are a unit inside
    // it, and one gap keeps all the local ones.
    rig.store.leaves.erase(FakeCloudStore::Key("K", kCode, "SaveUserData/gameMode/HellScore"));
    rig.Local(1);
    std::string localUser = rig.files.files[CloudLeaves::kUserFile];
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    rig.PollFrames(CloudLeaves::kRestoreSteps);
    ASSERT_EQ(rig.firebase->Feedback().event, CloudEvent::Restored);
    for (const char* score : {"NormalScore", "Trial10Score"})
        EXPECT_EQ(Element(rig.files.files[CloudLeaves::kUserFile], "gameMode", score),
                  Element(localUser, "gameMode", score));
}

TEST(CloudBackupTest, MalformedBackedUpValuesAreRefusedLikeMissingOnes) {
    const char* hostile[] = {"abc", "1; DROP TABLE", "<P3/>", "99999999999999999999", "True ", "nan"};
    Rig rig;
    rig.Backup(5);
    // Seven malformed values leave 59 usable ones: nothing may change.
    const char* paths[] = {"SaveUserData/perksInfo/P3",        "SaveUserData/gameMode/Tutorial",
                           "SaveUserData/gameMode/Sound",      "SaveShopData/shopInfo/redShard",
                           "SaveUserData/achieveBoardInfo/S1", "SaveUserData/gameMode/Music",
                           "SaveUserData/perksInfo/P4"};
    // Six texts serve seven paths, so the seventh, P4, gets "abc" again. With 66 - 7 = 59 usable
    // values, accepting just one of them would reach 60 and give Restored. The interface leaves
    // are still in the store and must not fill the gap.
    for (int i = 0; i < 7; ++i) rig.store.leaves[FakeCloudStore::Key("K", kCode, paths[i])] = hostile[i % 6];
    rig.Local(1);
    auto before = rig.files.files;
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    rig.PollFrames(CloudLeaves::kRestoreSteps);
    EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::Incomplete);
    EXPECT_EQ(rig.files.files, before);
}

TEST(CloudBackupTest, ARestoreThatFailsOrRunsOutOfTimeLeavesTheFilesAsTheyWere) {
    enum class Fault { ServerStopsAfterFirstStep, ServerStopsAtLastStep, NoAnswer };
    for (Fault fault : {Fault::ServerStopsAfterFirstStep, Fault::ServerStopsAtLastStep, Fault::NoAnswer}) {
        Rig rig;
        rig.Backup(5);
        rig.Local(1);
        auto before = rig.files.files;
        // Gets are counted from 1: with 2 the first step is answered and the second fails, so
        // redShard has already arrived and still must not be written.
        if (fault == Fault::ServerStopsAfterFirstStep) rig.store.failGetsFrom = 2;
        if (fault == Fault::ServerStopsAtLastStep) rig.store.failGetsFrom = CloudLeaves::kRestoreSteps;
        if (fault == Fault::NoAnswer) rig.store.silent = true;
        ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
        // Ten polls are more than the restore has steps, so the polls after a failure also show
        // that the outcome stays.
        rig.PollFrames(10);
        if (fault == Fault::NoAnswer) {
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::Restoring);
            // The limit lies between 9.9 and 10.1 seconds after the start; the clock moves in two
            // parts to test both sides of it.
            rig.now += 9.9;
            rig.firebase->Poll();
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::Restoring);
            rig.now += 0.2;
            rig.firebase->Poll();
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::TimedOut);
        } else {
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::RestoreFailed);
            EXPECT_FALSE(rig.firebase->Feedback().detail.empty());
        }
        EXPECT_FALSE(rig.firebase->Restoring());
        EXPECT_EQ(rig.files.files, before);
        EXPECT_TRUE(rig.restoredWith.empty());
        // A new restore may start once the old one is over.
        rig.store.failGetsFrom = 0;
        rig.store.silent = false;
        EXPECT_TRUE(rig.firebase->LoadFirebase(kCode));
    }
}

TEST(CloudBackupTest, BothFilesAreReplacedOrNeither) {
    Rig rig;
    rig.Backup(5);
    rig.Local(1);
    auto before = rig.files.files;
    // Only the shop write fails. The whole map is compared below, so the user file must not keep
    // restored values either.
    rig.files.failWrites.insert(CloudLeaves::kShopFile);
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    rig.PollFrames(CloudLeaves::kRestoreSteps);
    EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::RestoreFailed);
    EXPECT_EQ(rig.files.files, before);
}

TEST(CloudBackupTest, NewerLocalPlayIsReplacedOnlyWhenThePlayerAgrees) {
    for (bool agree : {false, true}) {
        Rig rig;
        rig.Backup(3);
        rig.Local(8);  // more games, summons and kills than the backup
        auto before = rig.files.files;
        ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
        rig.PollFrames(CloudLeaves::kRestoreSteps);
        // The question comes after all steps are read and before anything is written; until it is
        // answered the restore counts as running.
        ASSERT_EQ(rig.firebase->Feedback().event, CloudEvent::ConfirmRestore);
        EXPECT_EQ(rig.files.files, before);
        EXPECT_TRUE(rig.firebase->Restoring());
        if (agree) {
            rig.firebase->ConfirmRestore();
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::Restored);
            EXPECT_EQ(Element(rig.files.files[CloudLeaves::kUserFile], "achieveBoardInfo", "summon"),
                      Element(UserDocument(3), "achieveBoardInfo", "summon"));
        } else {
            rig.firebase->CancelRestore();
            EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::RestoreCancelled);
            EXPECT_EQ(rig.files.files, before);
        }
        EXPECT_FALSE(rig.firebase->Restoring());
    }
}

TEST(CloudBackupTest, AFailedUploadIsTriedAgainAfterGrowingPausesThenReported) {
    struct Case {
        int failures;
        std::vector<int> pauses;  // seconds announced before each retry
        CloudEvent outcome;
    };
    // The pauses double from 2 to 16 seconds and there are at most five tries, so the fifth
    // failure is final and announces no pause.
    const Case cases[] = {
        {0, {}, CloudEvent::Uploaded},
        {2, {2, 4}, CloudEvent::Uploaded},
        {5, {2, 4, 8, 16}, CloudEvent::UploadFailed},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Local(4);
        rig.store.failPuts = c.failures;
        ASSERT_TRUE(rig.firebase->SaveFirebase(kCode));
        std::vector<int> pauses;
        for (int frame = 0; frame < 100 && rig.firebase->Uploading(); ++frame) {
            rig.firebase->Poll();
            if (rig.firebase->Feedback().event == CloudEvent::UploadRetrying) {
                pauses.push_back(rig.firebase->Feedback().seconds);
                // Stops 0.01 seconds short of the pause, where a poll must not send yet, then adds
                // 0.02 so that the next poll is past it. For 2 seconds that is 1.99 and 2.01.
                rig.now += rig.firebase->Feedback().seconds - 0.01;
                rig.firebase->Poll();
                EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::UploadRetrying) << "retried too early";
                rig.now += 0.02;
            }
        }
        EXPECT_EQ(pauses, c.pauses) << c.failures << " failures";
        EXPECT_EQ(rig.firebase->Feedback().event, c.outcome) << c.failures << " failures";
        // One first try plus at most four retries: 0 failures give 1 put, 2 give 3, 5 give 5.
        EXPECT_EQ(rig.store.puts, std::min(c.failures, 4) + 1);
        if (c.outcome == CloudEvent::UploadFailed) {
            EXPECT_FALSE(rig.firebase->Feedback().detail.empty());
        }
    }
}

TEST(CloudBackupTest, AnUploadAskedForWhileOneIsOnItsWaySendsTheNewestFilesAfterIt) {
    Rig rig;
    rig.Local(4);
    ASSERT_TRUE(rig.firebase->SaveFirebase(kCode));
    rig.Local(6);
    ASSERT_TRUE(rig.firebase->SaveFirebase(kCode));
    // The second call is accepted but waits: only one upload is on its way at a time.
    EXPECT_EQ(rig.store.puts, 1);
    // Two polls are enough to finish the first upload and send the one that waited.
    rig.PollFrames(2);
    EXPECT_EQ(rig.store.puts, 2);
    EXPECT_EQ(rig.store.leaves[FakeCloudStore::Key("K", kCode, "SaveShopData/shopInfo/redShard")],
              Element(ShopDocument(6), "shopInfo", "redShard"));
}

TEST(CloudBackupTest, AnUnreadableUserFileIsNeitherUploadedNorRestoredOver) {
    Rig rig;
    rig.Backup(5);
    // This is cut-off XML, not a missing file: with no file a restore writes a new one, but here
    // it would overwrite data it could not merge.
    rig.files.files[CloudLeaves::kUserFile] = "<root><achieveInfo>";
    rig.files.files[CloudLeaves::kShopFile] = ShopDocument(1);
    auto before = rig.files.files;
    EXPECT_FALSE(rig.firebase->SaveFirebase(kCode));
    EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::LocalUnreadable);
    // The upload is refused at once because it needs the documents first, whereas a restore starts
    // and reports the unreadable file only through its feedback.
    ASSERT_TRUE(rig.firebase->LoadFirebase(kCode));
    rig.PollFrames(CloudLeaves::kRestoreSteps);
    EXPECT_EQ(rig.firebase->Feedback().event, CloudEvent::LocalUnreadable);
    EXPECT_EQ(rig.files.files, before);
}

}  // namespace
