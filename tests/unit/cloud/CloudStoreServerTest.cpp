/*
 * Exercises the PostgreSQL store end to end: round trips, refused input, role privileges,
 * competing writers and lost connections. Each test queues puts and gets, drains the store, and
 * judges the answers by count, kind and value. Where the store's own answers are not enough, a
 * separate session looks at the database as the admin or tries statements as the client role.
 * Tests run side by side on one server, so checks are limited to a test's own code or to facts
 * that hold whatever the others do.
 */
#include <unistd.h>

#include <thread>

#include "CloudServerSupport.h"

namespace {

using engine::CloudAnswer;
using engine::CloudLeaf;
using namespace cloudtest;

class CloudStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so without a server folder
        // no connection is tried.
        ASSERT_FALSE(ServerDir().empty()) << "run through ctest: the cloud_server fixture starts the server";
    }
};

TEST_F(CloudStoreTest, LeavesComeBackAsTheyWereWrittenAndAnAbsentLeafIsMissing) {
    auto store = ClientStore();
    std::string code = UniqueCode("R");
    std::vector<CloudLeaf> leaves;
    // Dividing by 20 and taking the remainder gives each i its own path: 149 becomes unitSkin7to9
    // with the value 1043.
    for (int i = 0; i < 150; ++i)  // more than one pipeline's worth
        leaves.push_back({"SaveShopData/unitSkinInfo/unitSkin" + std::to_string(i / 20) + "to" + std::to_string(i % 20),
                          std::to_string(i * 7)});
    leaves.push_back({"SaveUserData/gameMode/Sound", "0.5"});
    leaves.push_back({"SaveUserData/gameMode/Tutorial", "True"});
    store->Put("R", code, leaves);
    auto stored = Drain(*store);
    // A put gets a single answer for the whole upload, here 152 leaves, while a get is answered
    // path by path.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].kind, CloudAnswer::Kind::Stored) << stored[0].error;

    std::vector<std::string> paths;
    for (const auto& leaf : leaves) paths.push_back(leaf.path);
    // This path was never written under the fresh code, so it must be answered as Missing and not
    // dropped. That makes 153 answers in all.
    paths.push_back("SaveUserData/gameMode/Music");
    store->Get("R", code, paths);
    auto answers = ByPath(Drain(*store));
    ASSERT_EQ(answers.size(), paths.size());
    for (const auto& leaf : leaves) {
        EXPECT_EQ(answers[leaf.path].kind, CloudAnswer::Kind::Value) << leaf.path;
        EXPECT_EQ(answers[leaf.path].value, leaf.value) << leaf.path;
    }
    EXPECT_EQ(answers["SaveUserData/gameMode/Music"].kind, CloudAnswer::Kind::Missing);
}

TEST_F(CloudStoreTest, HostileCodesPathsAndValuesAreRefusedByTheServerAndChangeNothing) {
    // Sent straight through the store, past the game's own check, to show the server holds too.
    struct Case {
        const char* what;
        std::string category, code, path, value;
    };
    // Exactly ten characters long, which makes good + "X" one too long and its first nine
    // characters one too short.
    std::string good = UniqueCode("H");
    // Each case spoils one part of the request and keeps the rest well formed, so a refusal can be
    // traced to that part. The accented code still has ten characters, so its letter is at fault
    // and not its length. Literals are split after the hex escapes because a following "a" would
    // otherwise be read as another hex digit.
    std::vector<Case> cases = {
        {"quote in code", "H", "H'); DROP T", "SaveUserData/gameMode/Sound", "1"},
        {"SQL in code", "H", "H' OR '1'='1", "SaveUserData/gameMode/Sound", "1"},
        {"wildcard code", "H", "H%%%%%%%%%", "SaveUserData/gameMode/Sound", "1"},
        {"underscore code", "H", "H_________", "SaveUserData/gameMode/Sound", "1"},
        {"over-long code", "H", good + "X", "SaveUserData/gameMode/Sound", "1"},
        {"short code", "H", good.substr(0, 9), "SaveUserData/gameMode/Sound", "1"},
        {"empty code", "H", "", "SaveUserData/gameMode/Sound", "1"},
        {"not ASCII code", "H",
         "H\xc3\xa9"
         "abcdefgh",
         "SaveUserData/gameMode/Sound", "1"},
        {"full-width digits", "H",
         "H\xef\xbc\x91\xef\xbc\x92"
         "abcdef",
         "SaveUserData/gameMode/Sound", "1"},
        {"newline in code", "H", "Habcd\nefgh", "SaveUserData/gameMode/Sound", "1"},
        {"category of another letter", "Z", good, "SaveUserData/gameMode/Sound", "1"},
        {"SQL in category", "'; --H", good, "SaveUserData/gameMode/Sound", "1"},
        {"path climbing", "H", good, "../SaveUserData", "1"},
        {"path with quote", "H", good, "SaveUserData/gameMode/So'und", "1"},
        {"path too deep", "H", good, "a/b/c/d/e", "1"},
        {"empty path", "H", good, "", "1"},
        {"over-long value", "H", good, "SaveUserData/gameMode/Sound", std::string(257, '9')},
    };
    auto store = ClientStore();
    for (const Case& c : cases) {
        // The put and the get use the same key, so a malformed key has to be refused on both the
        // writing and the reading path. That gives two answers per case.
        store->Put(c.category, c.code, {{c.path, c.value}});
        store->Get(c.category, c.code, {c.path});
        auto answers = Drain(*store);
        ASSERT_EQ(answers.size(), 2u) << c.what;
        for (const CloudAnswer& answer : answers) {
            // A well-formed key under a refused value reads back as missing.
            bool keyOnlyRead = answer.path == c.path && c.value.size() > 256;
            // Only the last case has a value over 256 characters. There the get must say Missing,
            // while the put must still say Failed. The path tells the two apart, so this relies on
            // a put's answer not carrying the leaf's path.
            EXPECT_EQ(answer.kind, keyOnlyRead ? CloudAnswer::Kind::Missing : CloudAnswer::Kind::Failed) << c.what;
            if (!keyOnlyRead) {
                EXPECT_NE(answer.error.find("invalid"), std::string::npos) << c.what << ": " << answer.error;
            }
        }
    }
    Session admin(AdminConninfo());
    // Nothing under this test's own code, and no malformed code at all (other tests running beside
    // this one back up well-formed codes of their own, which may start with any letter).
    EXPECT_EQ(
        admin.Scalar("SELECT count(*) FROM deckbound_private.leaves WHERE code = $1 OR code !~ '^[A-Za-z0-9]{10}$'",
                     {good}),
        "0");
    // The schema still holds exactly one table, so no SQL hidden in a code or category dropped it
    // or added another.
    EXPECT_EQ(admin.Scalar("SELECT count(*) FROM pg_tables WHERE schemaname = 'deckbound_private'"), "1");
}

TEST_F(CloudStoreTest, TheClientRoleCanNeitherListCodesNorReadAnyTable) {
    Session client(ClientConninfo());
    // 42501: insufficient privilege; 3F000: no schema to create in; 22023: refused by the call.
    struct Case {
        const char* sql;
        const char* state;
    };
    // The last two statements differ from the rest: the role may call get_leaf, but the function
    // itself rejects a wildcard or NULL code.
    const Case cases[] = {
        {"SELECT code FROM deckbound_private.leaves", "42501"},
        {"SELECT DISTINCT code FROM deckbound_private.leaves", "42501"},
        {"COPY deckbound_private.leaves TO STDOUT", "42501"},
        {"DELETE FROM deckbound_private.leaves", "42501"},
        {"SELECT * FROM deckbound_meta.schema_version", "42501"},
        {"SELECT deckbound_private.check_key('A', 'AAAAAAAAAA', 'x')", "42501"},
        {"SET ROLE deckbound_owner", "42501"},
        {"CREATE TEMP TABLE t (x int)", "42501"},
        {"CREATE TABLE public.t (x int)", "42501"},
        {"CREATE FUNCTION public.f() RETURNS int LANGUAGE sql AS 'SELECT 1'", "42501"},
        {"CREATE SCHEMA mine", "42501"},
        {"ALTER FUNCTION deckbound.get_leaf(text, text, text) SECURITY INVOKER", "42501"},
        {"SELECT deckbound.get_leaf('A', '%', 'SaveShopData/shopInfo/redShard')", "22023"},
        {"SELECT deckbound.get_leaf('A', NULL, 'SaveShopData/shopInfo/redShard')", "22023"},
    };
    // Try returns "" on success, so a statement that is wrongly allowed shows up as a mismatch.
    // Each one runs in its own implicit transaction, so an error does not spoil the next.
    for (const Case& c : cases) EXPECT_EQ(client.Try(c.sql), c.state) << c.sql;
    // Statistics that would show sample codes are hidden from a role that cannot read the table.
    EXPECT_EQ(client.Scalar("SELECT count(*) FROM pg_stats WHERE tablename = 'leaves'"), "0");
}

TEST_F(CloudStoreTest, TwoClientsWritingTheSameCodeLeaveOneWholeBackupNotAMix) {
    std::string code = UniqueCode("T");
    auto first = ClientStore();
    auto second = ClientStore();
    // Both writers use the same 100 paths, and all leaves of one upload share one value, such as
    // "b19" for writer b in round 19. Two different values read back therefore prove a mix.
    auto leavesOf = [](const std::string& writer, int round) {
        std::vector<CloudLeaf> leaves;
        for (int i = 0; i < 100; ++i)
            leaves.push_back(
                {"SaveShopData/cardSkinInfo/cardSkin" + std::to_string(i / 10) + "to" + std::to_string(i % 10),
                 writer + std::to_string(round)});
        return leaves;
    };
    // Nothing is drained inside the loop, so the two stores' uploads can overlap on the server.
    for (int round = 0; round < 20; ++round) {
        first->Put("T", code, leavesOf("a", round));
        second->Put("T", code, leavesOf("b", round));
    }
    // Both stores must be idle before the read. Otherwise a late upload could change the leaves
    // while they are being fetched.
    for (auto* store : {first.get(), second.get()})
        for (const CloudAnswer& answer : Drain(*store))
            EXPECT_EQ(answer.kind, CloudAnswer::Kind::Stored) << answer.error;
    std::vector<std::string> paths;
    for (const auto& leaf : leavesOf("a", 0)) paths.push_back(leaf.path);
    first->Get("T", code, paths);
    auto answers = Drain(*first);
    ASSERT_EQ(answers.size(), paths.size());
    for (const CloudAnswer& answer : answers) {
        EXPECT_EQ(answer.kind, CloudAnswer::Kind::Value);
        EXPECT_EQ(answer.value, answers[0].value) << "leaves from two uploads mixed";
    }
    // Either store may finish last, but each must end with its own round 19. An earlier round here
    // would mean that uploads were lost or applied out of order.
    EXPECT_TRUE(answers[0].value == "a19" || answers[0].value == "b19") << answers[0].value;
}

TEST_F(CloudStoreTest, AnUnreachableServerAnswersEveryRequestWithAFailure) {
    // libpq takes a host that starts with a slash as a socket directory. The process id keeps the
    // name from matching a folder that exists.
    std::string dir = "/tmp/deckbound-no-server." + std::to_string(::getpid());
    platform::PgCloudStore store(Connection("host=" + dir + " dbname=deckbound user=deckbound_client"));
    store.Put("A", "AAAAAAAAAA", {{"SaveShopData/shopInfo/redShard", "1"}});
    store.Get("A", "AAAAAAAAAA", {"SaveShopData/shopInfo/redShard", "SaveUserData/gameMode/Sound"});
    auto answers = Drain(store);
    // One answer for the put and one for each of the two paths: a failed get still answers path by
    // path.
    ASSERT_EQ(answers.size(), 3u);
    for (const CloudAnswer& answer : answers) {
        EXPECT_EQ(answer.kind, CloudAnswer::Kind::Failed);
        EXPECT_FALSE(answer.error.empty());
    }
}

TEST_F(CloudStoreTest, AConnectionCutByTheServerIsMadeAgainForTheNextRequest) {
    std::string name = "cut" + std::to_string(::getpid());
    // The application name marks this store's connection, so the admin can cut it without touching
    // those of tests running beside it.
    platform::PgCloudStore store_(Connection(ClientConninfo() + " application_name=" + name));
    auto* store = &store_;
    std::string code = UniqueCode("C");
    store->Put("C", code, {{"SaveShopData/shopInfo/redShard", "42"}});
    // Draining first makes sure the leaf is stored and the connection open before it is cut. Using
    // at(0) throws on an empty list instead of reading past its end.
    ASSERT_EQ(Drain(*store).at(0).kind, CloudAnswer::Kind::Stored);
    Session admin(AdminConninfo());
    // count takes each non-null result, so "t" says that at least one connection with this name
    // was found.
    EXPECT_EQ(admin.Scalar("SELECT count(pg_terminate_backend(pid)) > 0 FROM pg_stat_activity "
                           "WHERE application_name = $1",
                           {name}),
              "t");
    store->Get("C", code, {"SaveShopData/shopInfo/redShard"});
    auto answers = Drain(*store);
    ASSERT_EQ(answers.size(), 1u);
    // The caller sends the get only once, so a Value answer shows that the store reconnected and
    // still carried out that request.
    EXPECT_EQ(answers[0].kind, CloudAnswer::Kind::Value) << answers[0].error;
    EXPECT_EQ(answers[0].value, "42");
}

}  // namespace
