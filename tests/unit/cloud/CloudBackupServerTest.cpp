/*
 * Drives the backup and restore manager against a running cloud server, with real files on disk. A
 * Player ties a temporary data folder, a client store and a hand-set clock to one manager. A test
 * writes documents into the folder, calls SaveFirebase or LoadFirebase, lets Settle carry the
 * answers over, then compares Feedback and the files. The last test locks a table and stops its
 * server, so it starts one of its own.
 */
#include <pugixml.hpp>

#include "CloudServerSupport.h"
#include "CloudTestSupport.h"
#include "persistence/FirebaseManager.h"
#include "platform/PosixFileStore.h"

namespace {

using game::CloudEvent;
using game::CloudLeaves;
using game::FirebaseManager;
using namespace cloudtest;

// A data folder of its own under the temporary folder.
struct DataFolder {
    std::filesystem::path path;
    std::unique_ptr<platform::PosixFileStore> files;
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deckbound-cloud-data-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and only after the call does it hold the real folder name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
        files = std::make_unique<platform::PosixFileStore>(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string Read(const char* name) const { return files->Read(name).value_or("<none>"); }
};

struct Player {
    DataFolder folder;
    std::unique_ptr<platform::PgCloudStore> store;
    double now = 0;
    // Declared last so that it is destroyed first: it holds plain pointers to the store and the
    // folder's files. Its clock captures this, so a Player must stay where it was built.
    std::unique_ptr<FirebaseManager> firebase;
    explicit Player(const std::string& serverDir) : store(ClientStore(serverDir)) {
        FirebaseManager::Files access;
        access.files = folder.files.get();
        firebase =
            std::make_unique<FirebaseManager>(store.get(), access, FirebaseManager::Options{}, [this] { return now; });
    }
    // Polls until the request in flight is answered.
    void Settle() {
        // A restore needs one round for each of its five steps. The limit of ten ends the loop if
        // the request is never settled, and the caller's check of the event then fails.
        for (int i = 0; i < 10 && (firebase->Uploading() || firebase->RestoreStep() >= 0); ++i) {
            store->WaitIdle();
            firebase->Poll();
        }
    }
};

std::string Element(const std::string& document, const std::string& group, const std::string& name) {
    pugi::xml_document doc;
    doc.load_string(document.c_str());
    pugi::xml_node element = doc.child("root").child(group.c_str()).child(name.c_str());
    return element ? element.text().get() : "<none>";
}

TEST(CloudBackupServerTest, EveryLeafGoesUpAndARestoreBringsItIntoASecondDataFolder) {
    std::string code = UniqueCode("P");
    Player first(ServerDir());
    first.folder.files->WriteAtomic(CloudLeaves::kUserFile, UserDocument(6, code));
    first.folder.files->WriteAtomic(CloudLeaves::kShopFile, ShopDocument(6));
    ASSERT_TRUE(first.firebase->SaveFirebase(code));
    first.Settle();
    ASSERT_EQ(first.firebase->Feedback().event, CloudEvent::Uploaded) << first.firebase->Feedback().detail;

    // Every uploaded leaf is on the server with its local text.
    std::string error;
    auto leaves = CloudLeaves::Upload(UserDocument(6, code), ShopDocument(6), error);
    ASSERT_TRUE(leaves);
    std::vector<std::string> paths;
    for (const auto& leaf : *leaves) paths.push_back(leaf.path);
    first.store->Get(CloudLeaves::Category("", code), code, paths);
    auto answers = ByPath(Drain(*first.store));
    for (const auto& leaf : *leaves) {
        EXPECT_EQ(answers[leaf.path].kind, engine::CloudAnswer::Kind::Value) << leaf.path;
        EXPECT_EQ(answers[leaf.path].value, leaf.value) << leaf.path;
    }

    Player second(ServerDir());
    // Seed 1 and a foreign code make a value that was not restored stand out, and being behind the
    // backup's seed 6 it raises no question about newer local play.
    second.folder.files->WriteAtomic(CloudLeaves::kUserFile, UserDocument(1, "Elsewhere1"));
    second.folder.files->WriteAtomic(CloudLeaves::kShopFile, ShopDocument(1));
    ASSERT_TRUE(second.firebase->LoadFirebase(code));
    second.Settle();
    ASSERT_EQ(second.firebase->Feedback().event, CloudEvent::Restored) << second.firebase->Feedback().detail;
    std::string user = second.folder.Read(CloudLeaves::kUserFile);
    for (const auto& step : CloudLeaves::RestoreSteps()) {
        for (const std::string& path : step) {
            // For "SaveUserData/perksInfo/P0" the slashes are at 12 and 22, so the group is the 9
            // characters from 13, "perksInfo", and the name is "P0".
            std::string group = path.substr(path.find('/') + 1, path.rfind('/') - path.find('/') - 1);
            std::string name = path.substr(path.rfind('/') + 1);
            // This leaf's path says achieveInfo, but the document keeps the element under
            // achieveBoardInfo.
            if (name == "Shard") group = "achieveBoardInfo";
            // Language stays local and the HiddenClearList entries are merged with the local ones,
            // so neither has to equal the backup. rfind with position 0 tests for a prefix.
            if (name == "Language" || name == "achieve" || name.rfind("HiddenClearList", 0) == 0) continue;
            const std::string& doc = group == "shopInfo" ? second.folder.Read(CloudLeaves::kShopFile) : user;
            std::string from = group == "shopInfo" ? ShopDocument(6) : UserDocument(6);
            EXPECT_EQ(Element(doc, group, name), Element(from, group, name)) << path;
        }
    }
    EXPECT_EQ(Element(user, "userInfo", "userCode"), code);
}

TEST(CloudBackupServerTest, ACodeWithoutABackupSaysSoAndChangesNothing) {
    Player player(ServerDir());
    player.folder.files->WriteAtomic(CloudLeaves::kUserFile, UserDocument(2));
    std::string before = player.folder.Read(CloudLeaves::kUserFile);
    ASSERT_TRUE(player.firebase->LoadFirebase(UniqueCode("N")));
    player.Settle();
    EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::NoBackup);
    EXPECT_EQ(player.folder.Read(CloudLeaves::kUserFile), before);
    EXPECT_FALSE(player.folder.files->Exists(CloudLeaves::kShopFile));
}

// A server of this test's own, so that stopping it disturbs no other test.
class OwnServer {
public:
    OwnServer() : dir("/tmp/deckbound-cloud-own-" + std::to_string(::getpid())) {
        EXPECT_EQ(Script("start " + dir + " --fresh"), 0);
    }
    ~OwnServer() { Script("stop " + dir + " --remove"); }
    // Gives the raw status of std::system, where 0 means success. The arguments go through the
    // shell unquoted, so a path in them must not contain spaces.
    int Script(const std::string& args) {
        std::string command = std::string(DECKBOUND_SOURCE_DIR) + "/scripts/cloud-server " + args + " >/dev/null";
        return std::system(command.c_str());
    }
    std::string dir;
};

TEST(CloudBackupServerTest, AServerThatHangsOrStopsMidRestoreLeavesTheFilesAndStateAsTheyWere) {
    // Built before the player, hence destroyed after it: the client store is gone by the time the
    // server is stopped and removed.
    OwnServer server;
    std::string code = UniqueCode("S");
    Player player(server.dir);
    player.folder.files->WriteAtomic(CloudLeaves::kUserFile, UserDocument(9, code));
    player.folder.files->WriteAtomic(CloudLeaves::kShopFile, ShopDocument(9));
    ASSERT_TRUE(player.firebase->SaveFirebase(code));
    player.Settle();
    ASSERT_EQ(player.firebase->Feedback().event, CloudEvent::Uploaded);
    player.folder.files->WriteAtomic(CloudLeaves::kUserFile, UserDocument(2, code));
    player.folder.files->WriteAtomic(CloudLeaves::kShopFile, ShopDocument(2));
    std::string userBefore = player.folder.Read(CloudLeaves::kUserFile);
    std::string shopBefore = player.folder.Read(CloudLeaves::kShopFile);

    {
        // The admin holds the table: the server takes the calls and answers none of them.
        Session admin(AdminConninfo(server.dir));
        ASSERT_EQ(admin.Try("BEGIN"), "");
        // This mode conflicts with even a plain SELECT and lasts until the transaction ends, which
        // is why BEGIN comes first and ROLLBACK later lets the waiting calls finish.
        ASSERT_EQ(admin.Try("LOCK TABLE deckbound_private.leaves IN ACCESS EXCLUSIVE MODE"), "");
        ASSERT_TRUE(player.firebase->LoadFirebase(code));
        player.firebase->Poll();
        EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::Restoring);
        // Moves past the restore's time limit of about ten seconds without any real waiting.
        player.now += 11;
        player.firebase->Poll();
        EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::TimedOut);
        EXPECT_EQ(admin.Try("ROLLBACK"), "");
    }
    player.store->WaitIdle();
    player.firebase->Poll();  // the late answers are no restore's any more
    EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::TimedOut);
    EXPECT_EQ(player.folder.Read(CloudLeaves::kUserFile), userBefore);
    EXPECT_EQ(player.folder.Read(CloudLeaves::kShopFile), shopBefore);

    // The first step is answered, then the server stops before the second is read.
    ASSERT_TRUE(player.firebase->LoadFirebase(code));
    // Waits without polling, so the first answer stays in the store. Settle's first Poll takes it
    // up and asks for the second step from a server already stopped.
    player.store->WaitIdle();
    ASSERT_EQ(server.Script("stop " + server.dir), 0);
    player.Settle();
    EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::RestoreFailed);
    EXPECT_FALSE(player.firebase->Feedback().detail.empty());
    EXPECT_EQ(player.folder.Read(CloudLeaves::kUserFile), userBefore);
    EXPECT_EQ(player.folder.Read(CloudLeaves::kShopFile), shopBefore);

    // Back up again: the same restore now goes through.
    ASSERT_EQ(server.Script("start " + server.dir), 0);
    ASSERT_TRUE(player.firebase->LoadFirebase(code));
    player.Settle();
    EXPECT_EQ(player.firebase->Feedback().event, CloudEvent::Restored) << player.firebase->Feedback().detail;
    EXPECT_EQ(Element(player.folder.Read(CloudLeaves::kShopFile), "shopInfo", "redShard"),
              Element(ShopDocument(9), "shopInfo", "redShard"));
}

}  // namespace
