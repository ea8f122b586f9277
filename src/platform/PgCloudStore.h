#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/CloudStore.h"
#include "platform/CloudConnection.h"

struct pg_conn;
struct pg_cancel;

namespace platform {

// The cloud backup on PostgreSQL through libpq. One worker thread owns the connection and works
// through the requests in order; each request's calls go out together (libpq's pipeline), so a
// restore from a far server costs a few round trips, not one per leaf. Only the two server-side
// calls are ever sent, always with the values as parameters. A lost connection is made again for
// the next request (and a request that met a dropped idle connection is tried once more).
class PgCloudStore : public engine::CloudStore {
public:
    // The longest the server may take over one call before it is cancelled.
    static constexpr int kStatementTimeoutMs = 5000;

    explicit PgCloudStore(CloudConnection connection);
    // Cancels what the server is doing for us and waits for the worker.
    ~PgCloudStore() override;
    PgCloudStore(const PgCloudStore&) = delete;
    PgCloudStore& operator=(const PgCloudStore&) = delete;

    std::uint64_t Put(std::string category, std::string code, std::vector<engine::CloudLeaf> leaves) override;
    std::uint64_t Get(std::string category, std::string code, std::vector<std::string> paths) override;
    std::vector<engine::CloudAnswer> TakeAnswers() override;

    // Waits until every request made so far is answered (tools and tests; never the game).
    void WaitIdle();

private:
    struct Request {
        std::uint64_t id = 0;
        std::string category;
        std::string code;
        bool put = false;
        std::vector<engine::CloudLeaf> leaves;
        std::vector<std::string> paths;
    };

    void Run();
    bool Connect(std::string& error);
    void Disconnect();
    // False when the connection broke while doing it.
    bool Execute(const Request& request, std::vector<engine::CloudAnswer>& out);
    bool Pipeline(const Request& request, std::size_t first, std::size_t count, std::vector<engine::CloudAnswer>& out,
                  std::string& error);
    void Answer(std::vector<engine::CloudAnswer> batch);

    CloudConnection connection;
    int connectTimeoutSeconds = 5;
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable idle;
    std::deque<Request> queue;
    std::vector<engine::CloudAnswer> answers;
    std::uint64_t nextId = 1;
    bool busy = false;
    bool stopping = false;
    pg_conn* conn = nullptr;      // worker thread only
    pg_cancel* cancel = nullptr;  // guarded by mutex
    std::thread worker;
};

}  // namespace platform
