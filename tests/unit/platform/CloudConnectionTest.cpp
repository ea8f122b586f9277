/*
 * Checks how a connection string is judged and where it comes from. Parse takes the string, an
 * error text to fill and a lookup that stands for the environment, and gives a connection or
 * nothing. The cases pin one rule: a connection that may leave the machine must use sslmode
 * verify-full, whether its host and mode come from the string, a URL or the environment. The last
 * test covers Find, which picks the string itself from DECKBOUND_CLOUD or settings.json.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlatformTestSupport.h"
#include "platform/CloudConnection.h"
#include "platform/PosixFileStore.h"

namespace {

using platform::CloudConnection;

// Gives an empty string when the keyword is absent, so an expectation on a value also fails for a
// missing keyword. With a repeated keyword the last one counts.
std::string Param(const CloudConnection& connection, const std::string& keyword) {
    std::string found;
    for (const auto& [k, v] : connection.Parameters())
        if (k == keyword) found = v;
    return found;
}

TEST(CloudConnectionTest, RemoteServersAreOnlySpokenToWithTheirCertificateChecked) {
    struct Case {
        const char* conninfo;
        std::map<std::string, std::string> environment;
        bool accepted;
        bool remote;
    };
    const Case cases[] = {
        {"host=/tmp/deckbound/run dbname=deckbound", {}, true, false},
        {"host=localhost dbname=deckbound", {}, true, false},
        {"host=127.0.0.1 dbname=deckbound sslmode=disable", {}, true, false},
        {"host=backup.example.org dbname=deckbound", {}, true, true},
        {"host=backup.example.org dbname=deckbound sslmode=verify-full", {}, true, true},
        {"host=backup.example.org dbname=deckbound sslmode=require", {}, false, true},
        {"host=backup.example.org dbname=deckbound sslmode=verify-ca", {}, false, true},
        {"host=/tmp/run,backup.example.org dbname=deckbound sslmode=prefer", {}, false, true},
        {"hostaddr=203.0.113.7 dbname=deckbound", {}, true, true},
        {"postgresql://deckbound_client@backup.example.org/deckbound", {}, true, true},
        {"postgresql://deckbound_client@backup.example.org/deckbound?sslmode=allow", {}, false, true},
        {"dbname=deckbound", {{"PGHOST", "backup.example.org"}}, true, true},
        {"dbname=deckbound", {{"PGHOST", "backup.example.org"}, {"PGSSLMODE", "disable"}}, false, true},
        {"dbname=deckbound", {{"PGHOST", "/var/run/postgresql"}}, true, false},
    };
    for (const Case& c : cases) {
        // Only the variables of the row are visible, so a PGHOST set on the machine running the
        // tests cannot change the result.
        auto environment = [&](const std::string& name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        std::string error;
        std::optional<CloudConnection> connection = CloudConnection::Parse(c.conninfo, error, environment);
        ASSERT_EQ(connection.has_value(), c.accepted) << c.conninfo << ": " << error;
        if (!connection) {
            // A refusal has to name the mode that would be accepted, so that the user can correct
            // the string.
            EXPECT_NE(error.find("verify-full"), std::string::npos) << c.conninfo;
            continue;
        }
        EXPECT_EQ(connection->Remote(), c.remote) << c.conninfo;
        if (c.remote) {
            // Holds also where the row gives no sslmode, as with "host=backup.example.org
            // dbname=deckbound": Parse adds the strict mode itself.
            EXPECT_EQ(Param(*connection, "sslmode"), "verify-full") << c.conninfo;
        }
        EXPECT_FALSE(Param(*connection, "connect_timeout").empty()) << c.conninfo;
    }
}

TEST(CloudConnectionTest, NoMessageOrDescriptionRepeatsThePassword) {
    auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    std::string error;
    // The quote is never closed, so parsing fails inside the password, where an error message
    // could easily quote it.
    EXPECT_FALSE(CloudConnection::Parse("host=x password='s3cret-pw", error, none));
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    std::optional<CloudConnection> connection =
        CloudConnection::Parse("host=/tmp/run dbname=deckbound user=u password=s3cret-pw", error, none);
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->Description().find("s3cret"), std::string::npos);
    EXPECT_EQ(connection->Description().find("user"), std::string::npos);
}

TEST(CloudConnectionTest, TheEnvironmentWinsOverTheSettingsFileAndWithoutEitherBackupIsOff) {
    platformtest::TempFolder dir;
    platform::PosixFileStore files(dir.path);
    // Makes a lookup that knows DECKBOUND_CLOUD alone; the value is captured by copy because the
    // lookup outlives this call.
    auto env = [](std::optional<std::string> value) {
        return [value](const std::string& name) -> std::optional<std::string> {
            return name == "DECKBOUND_CLOUD" ? value : std::nullopt;
        };
    };
    // No settings.json exists yet at this point.
    EXPECT_FALSE(CloudConnection::Find(files, env(std::nullopt)));
    struct Case {
        const char* settings;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {R"({"cloud": "host=/tmp/run dbname=deckbound"})", "host=/tmp/run dbname=deckbound"},
        {R"({"window": {"w": 1280}})", std::nullopt},
        {R"({"cloud": 12})", std::nullopt},
        {R"({"cloud": ""})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(files.WriteAtomic("settings.json", c.settings));
        // A missing key, a number, an empty string and text that is not JSON all mean that backup
        // is off, not an error.
        EXPECT_EQ(CloudConnection::Find(files, env(std::nullopt)), c.expected) << c.settings;
        EXPECT_EQ(CloudConnection::Find(files, env("host=/elsewhere")), "host=/elsewhere") << c.settings;
    }
}

}  // namespace
