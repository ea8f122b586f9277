#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace platform {

// Where the cloud backup lives: a libpq connection string (keywords or a postgresql:// URI) taken
// from DECKBOUND_CLOUD, else from "cloud" in settings.json of the data folder. A server reached
// over the network is only spoken to over TLS with its certificate and host name checked
// (sslmode=verify-full); a Unix socket or the loopback needs no TLS.
class CloudConnection {
public:
    static constexpr const char* kSettingsFile = "settings.json";
    static constexpr const char* kEnvironmentVariable = "DECKBOUND_CLOUD";
    using Environment = std::function<std::optional<std::string>(const std::string& variable)>;

    // The connection string, or nullopt when backup is not configured. A settings file that is not
    // JSON or whose "cloud" is not a string counts as not configured, with one log line.
    static std::optional<std::string> Find(const engine::FileStore& files, const Environment& environment);

    // Checks a connection string. On a problem returns nullopt and sets error to a message that
    // repeats no part of the string (it may hold a password).
    static std::optional<CloudConnection> Parse(const std::string& conninfo, std::string& error,
                                                const Environment& environment);

    // Keyword and value pairs for PQconnectStartParams, sslmode set for remote hosts.
    const std::vector<std::pair<std::string, std::string>>& Parameters() const { return parameters; }
    // Host and database for log lines (no user, no password).
    const std::string& Description() const { return description; }
    bool Remote() const { return remote; }

private:
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string description;
    bool remote = false;
};

}  // namespace platform
