#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "PlatformTestSupport.h"
#include "platform/AsyncFileWriter.h"
#include "platform/PosixFileStore.h"

using platform::AsyncFileWriter;
using platform::PosixFileStore;
using platformtest::TempFolder;
using testing::ElementsAre;
using testing::Pair;

namespace {

// An in-memory store whose writes can be held at a gate, to see what the writer does meanwhile.
class GatedStore : public engine::FileStore {
public:
    std::string DataDir() const override { return "memory"; }
    bool Exists(const std::string& name) const override { return Read(name).has_value(); }
    std::optional<std::string> Read(const std::string& name) const override {
        std::lock_guard lock(mutex);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool WriteAtomic(const std::string& name, std::string_view data) override {
        std::unique_lock lock(mutex);
        ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
        writes.emplace_back(name, data);
        files[name] = data;
        return !failWrites;
    }
    bool Delete(const std::string&) override { return false; }
    bool MoveAside(const std::string&) override { return false; }

    void Close() {
        std::lock_guard lock(mutex);
        open = false;
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void WaitForStarted(int n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= n; });
    }

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    bool failWrites = false;
    int started = 0;
    std::vector<std::pair<std::string, std::string>> writes;
    std::map<std::string, std::string> files;
};

TEST(AsyncFileWriter, ManySubmitsEndWithTheLastDocumentOfEachName) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    AsyncFileWriter writer(files);
    for (int i = 0; i < 500; ++i) {
        writer.Submit("SaveData.xml", "game " + std::to_string(i));
        if (i % 7 == 0) writer.Submit("SaveUserData.xml", "user " + std::to_string(i));
    }
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(files.Read("SaveData.xml"), "game 499");
    EXPECT_EQ(files.Read("SaveUserData.xml"), "user 497");
}

TEST(AsyncFileWriter, DocumentsWaitingForTheSameNameAreDroppedForTheNewest) {
    GatedStore store;
    AsyncFileWriter writer(store);
    store.Close();
    writer.Submit("a", "first");
    store.WaitForStarted(1);  // the worker is inside the first write
    for (int i = 1; i <= 50; ++i) writer.Submit("a", "a" + std::to_string(i));
    writer.Submit("b", "b1");
    store.Open();
    EXPECT_TRUE(writer.Flush());
    EXPECT_THAT(store.writes, ElementsAre(Pair("a", "first"), Pair("a", "a50"), Pair("b", "b1")));
}

TEST(AsyncFileWriter, FlushReportsAFailedWriteOnce) {
    GatedStore store;
    AsyncFileWriter writer(store);
    store.failWrites = true;
    writer.Submit("a", "x");
    EXPECT_FALSE(writer.Flush());
    store.failWrites = false;  // the worker is idle after Flush
    EXPECT_TRUE(writer.Flush());
}

// A failed write waits to be tried again, and says so, until a write of that name succeeds; a
// discarded name is never written back.
TEST(AsyncFileWriter, AFailedWriteWaitsForItsNextTryAndSaysSo) {
    GatedStore store;
    AsyncFileWriter writer(store);
    store.failWrites = true;
    writer.Submit("SaveData.xml", "one");
    EXPECT_FALSE(writer.Flush());
    EXPECT_TRUE(writer.Failing("SaveData.xml"));
    EXPECT_FALSE(writer.Failing("prefs.json"));
    {
        std::lock_guard lock(store.mutex);
        store.failWrites = false;
    }
    writer.Submit("SaveData.xml", "two");
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(writer.Failing("SaveData.xml"));

    {
        std::lock_guard lock(store.mutex);
        store.failWrites = true;
    }
    writer.Submit("SaveData.xml", "three");
    writer.Flush();
    writer.Discard("SaveData.xml");
    EXPECT_FALSE(writer.Failing("SaveData.xml"));
}

// Discarding one name does not wait for another name's write under way (a slow disk would hold
// the frame that deletes a saved game for the length of every other file's write).
TEST(AsyncFileWriter, DiscardDoesNotWaitForAnotherNamesWrite) {
    GatedStore store;
    AsyncFileWriter writer(store);
    store.Close();
    writer.Submit("SaveUserData.xml", "user");
    store.WaitForStarted(1);  // the worker is held inside this write
    writer.Submit("SaveData.xml", "game");
    writer.Discard("SaveData.xml");  // returns while the other write is still held
    store.Open();
    EXPECT_TRUE(writer.Flush());
    EXPECT_THAT(store.writes, ElementsAre(Pair("SaveUserData.xml", "user")));
}

// Settling one name waits for that name's newest document only: with nothing of it waiting, it
// returns while other names' writes are held; with a document waiting, that one is on disk after.
TEST(AsyncFileWriter, SettleWaitsForItsOwnNameOnly) {
    GatedStore store;
    AsyncFileWriter writer(store);
    store.Close();
    writer.Submit("SaveUserData.xml", "user");
    store.WaitForStarted(1);  // the worker is held inside this write
    writer.Submit("SaveShopData.xml", "shop");
    writer.Settle("SaveData.xml");  // returns while both other writes wait
    store.Open();
    writer.Submit("SaveData.xml", "game");
    writer.Settle("SaveData.xml");
    EXPECT_EQ(store.Read("SaveData.xml"), "game");
}

TEST(AsyncFileWriter, DestroyingTheWriterWritesWhatIsPending) {
    TempFolder folder;
    PosixFileStore files(folder.path);
    {
        AsyncFileWriter writer(files);
        writer.Submit("prefs.json", "{}");
    }
    EXPECT_EQ(files.Read("prefs.json"), "{}");
}

}  // namespace
