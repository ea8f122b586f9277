/*
 * Connects cloud tests to a live PostgreSQL server whose connection strings sit in files under the
 * folder named by an environment variable. Those strings become either a store, which works
 * through the game's own client code, or a bare libpq session for statements that code would not
 * send. Requests to a store are answered later, so a test queues them, drains the store and then
 * looks at the answers. Generated codes keep tests that share the server off each other's rows.
 */
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CloudStore.h"
#include "platform/CloudConnection.h"
#include "platform/PgCloudStore.h"

namespace cloudtest {

// The server started for the test run by scripts/cloud-server (the cloud_server fixture).
inline std::string ServerDir() {
    const char* dir = std::getenv("DECKBOUND_CLOUD_TEST_DIR");
    return dir ? dir : "";
}

inline std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Reports each variable as unset. Parse receives it as its lookup, so a variable in the
// developer's shell is not found through it.
inline std::optional<std::string> NoEnvironment(const std::string&) {
    return std::nullopt;
}

inline platform::CloudConnection Connection(const std::string& conninfo) {
    std::string error;
    std::optional<platform::CloudConnection> connection =
        platform::CloudConnection::Parse(conninfo, error, NoEnvironment);
    // EXPECT records the failure without stopping the test, so the next line still needs a value
    // to return and falls back to a default connection.
    EXPECT_TRUE(connection) << error;
    return connection.value_or(platform::CloudConnection{});
}

inline std::string ClientConninfo(const std::string& dir = ServerDir()) {
    return ReadLine(dir + "/client.conninfo");
}
inline std::string AdminConninfo(const std::string& dir = ServerDir()) {
    return ReadLine(dir + "/admin.conninfo");
}

inline std::unique_ptr<platform::PgCloudStore> ClientStore(const std::string& dir = ServerDir()) {
    return std::make_unique<platform::PgCloudStore>(Connection(ClientConninfo(dir)));
}

// A plain libpq session, for what the game never does: the admin looking at the table, or a
// client trying what it must not.
class Session {
public:
    explicit Session(const std::string& conninfo) : conn(PQconnectdb(conninfo.c_str()), PQfinish) {
        EXPECT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());
    }
    // The SQLSTATE of the statement's error, or "" when it succeeded.
    std::string Try(const std::string& sql) {
        std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(conn.get(), sql.c_str()), PQclear);
        ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return "";
        // libpq gives no SQLSTATE for errors it raises itself, such as a lost connection. The
        // question marks keep that case apart from both success and a real code.
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        return state ? state : "?????";
    }
    // Parameters travel apart from the SQL as text, so they need no quoting. The result is the
    // first column of the first row, "<null>" for an SQL NULL, and "" when the query fails or
    // finds no row.
    std::string Scalar(const std::string& sql, const std::vector<std::string>& params = {}) {
        std::vector<const char*> values;
        for (const std::string& p : params) values.push_back(p.c_str());
        std::unique_ptr<PGresult, void (*)(PGresult*)> result(
            PQexecParams(conn.get(), sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                         nullptr, 0),
            PQclear);
        EXPECT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(result.get());
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) < 1) return "";
        return PQgetisnull(result.get(), 0, 0) ? "<null>" : PQgetvalue(result.get(), 0, 0);
    }
    PGconn* Raw() { return conn.get(); }

private:
    // libpq requires PQfinish even after a failed connection attempt, and the deleter covers that
    // case too.
    std::unique_ptr<PGconn, void (*)(PGconn*)> conn;
};

// Waits for the worker, then collects its answers.
inline std::vector<engine::CloudAnswer> Drain(platform::PgCloudStore& store) {
    store.WaitIdle();
    return store.TakeAnswers();
}

// A later answer replaces an earlier one with the same path, so comparing the map's size with the
// number of paths asked for also exposes duplicates.
inline std::map<std::string, engine::CloudAnswer> ByPath(const std::vector<engine::CloudAnswer>& answers) {
    std::map<std::string, engine::CloudAnswer> map;
    for (const auto& answer : answers) map[answer.path] = answer;
    return map;
}

// A code no other test uses: tests share the server and run side by side.
inline std::string UniqueCode(const std::string& prefix) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string code = prefix;
    unsigned long long seed = static_cast<unsigned long long>(::getpid()) * 1000003ULL ^ std::rand();
    // Pads the prefix to ten characters, so "R" gains nine. A prefix of ten or more comes back
    // unchanged.
    while (code.size() < 10) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of this kind of generator repeat quickly, so the letter is picked from bit
        // 33 upwards.
        code += alphabet[(seed >> 33) % 62];
    }
    return code;
}

}  // namespace cloudtest
