/*
 * Decides whether a backup database is configured and how to reach it. Find picks the connection
 * string, from a non-empty environment variable first and the settings file second. Parse turns
 * such a string into keyword and value pairs, a label for the log and a remote flag. For a remote
 * server it either puts sslmode=verify-full into the pairs or refuses the string, so callers need
 * no TLS decision of their own.
 */
#include "platform/CloudConnection.h"

#include <libpq-fe.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {
namespace {

// A host entry is local when it is a socket folder (an absolute path or an abstract "@name") or a
// loopback name or address.
bool LocalHost(const std::string& host) {
    // An empty entry leaves the choice to libpq, whose default is a socket or localhost, so it
    // counts as local.
    if (host.empty()) return true;
    if (host.front() == '/' || host.front() == '@') return true;
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Empty entries are kept: "a,,b" gives "a", "" and "b", and an empty list gives one empty entry,
// which LocalHost takes as local.
std::vector<std::string> SplitHosts(const std::string& list) {
    std::vector<std::string> hosts;
    std::string current;
    for (char c : list) {
        if (c == ',') {
            hosts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    hosts.push_back(current);
    return hosts;
}

}  // namespace

std::optional<std::string> CloudConnection::Find(const engine::FileStore& files, const Environment& environment) {
    // A variable that is set but empty counts as unset, so the settings file is still asked.
    if (std::optional<std::string> fromEnvironment = environment(kEnvironmentVariable)) {
        if (!fromEnvironment->empty()) return fromEnvironment;
    }
    if (!files.Exists(kSettingsFile)) return std::nullopt;
    std::optional<std::string> text = files.Read(kSettingsFile);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::WarningOnce(std::string("Cloud: ") + kSettingsFile + " is not a JSON object; backup is off");
        return std::nullopt;
    }
    auto it = doc.find("cloud");
    if (it == doc.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        engine::Log::WarningOnce(std::string("Cloud: \"cloud\" in ") + kSettingsFile +
                                 " is not a string; backup is off");
        return std::nullopt;
    }
    std::string value = it->get<std::string>();
    if (value.empty()) return std::nullopt;
    return value;
}

std::optional<CloudConnection> CloudConnection::Parse(const std::string& conninfo, std::string& error,
                                                      const Environment& environment) {
    char* parseError = nullptr;
    std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
        PQconninfoParse(conninfo.c_str(), &parseError), PQconninfoFree);
    if (!options) {
        // libpq's message may quote the string; say only that it is malformed.
        if (parseError) PQfreemem(parseError);
        error = "the cloud connection string is malformed";
        return std::nullopt;
    }
    CloudConnection connection;
    std::string host;
    std::string hostaddr;
    std::string dbname;
    std::string sslmode;
    for (PQconninfoOption* option = options.get(); option->keyword; ++option) {
        // PQconninfoParse fills in no defaults, so an option without a value was not in the
        // string; libpq applies its own default when connecting.
        if (!option->val) continue;
        std::string keyword = option->keyword;
        std::string value = option->val;
        if (keyword == "host")
            host = value;
        else if (keyword == "hostaddr")
            hostaddr = value;
        else if (keyword == "dbname")
            dbname = value;
        else if (keyword == "sslmode")
            sslmode = value;
        connection.parameters.emplace_back(keyword, value);
    }
    // What libpq would fall back to when the string names no host.
    if (host.empty() && hostaddr.empty()) {
        // These fallbacks serve the remote check and the description; they are not added to the
        // parameters.
        host = environment("PGHOST").value_or("");
        hostaddr = environment("PGHOSTADDR").value_or("");
    }
    // An inherited mode is judged like a written one: with PGSSLMODE=require, a remote host
    // without its own sslmode is refused below.
    if (sslmode.empty()) sslmode = environment("PGSSLMODE").value_or("");
    // libpq connects to hostaddr when both are given, so that list decides. One remote entry is
    // enough: "localhost,db.example" makes the whole connection remote.
    for (const std::string& entry : SplitHosts(hostaddr.empty() ? host : hostaddr)) {
        if (!LocalHost(entry)) connection.remote = true;
    }
    if (connection.remote) {
        if (!sslmode.empty() && sslmode != "verify-full") {
            error = "a remote cloud server needs sslmode=verify-full (the server's certificate and name checked)";
            return std::nullopt;
        }
        // Removing the old pair first leaves exactly one sslmode in the list.
        std::erase_if(connection.parameters, [](const auto& p) { return p.first == "sslmode"; });
        connection.parameters.emplace_back("sslmode", "verify-full");
    }
    bool hasTimeout = false;
    // A timeout given in the string is kept; the default is added when there is none.
    for (const auto& [keyword, value] : connection.parameters) hasTimeout |= keyword == "connect_timeout";
    if (!hasTimeout) connection.parameters.emplace_back("connect_timeout", "5");
    connection.description = (host.empty() ? (hostaddr.empty() ? "the default socket" : hostaddr) : host) +
                             (dbname.empty() ? "" : " / " + dbname);
    return connection;
}

}  // namespace platform
