/*
 * Runs cloud reads and writes on one background thread, so callers only queue a request under the
 * mutex and collect its answers later. Run takes requests in order, and Execute connects if
 * needed, sends the calls in chunks through Pipeline and turns the outcome into answers. A Put is
 * one transaction with one answer, while a Get is answered path by path. The queue, answers, flags
 * and cancel handle are shared under the mutex; the connection itself is touched by the worker
 * alone, so no lock is held during network work.
 */
#include "platform/PgCloudStore.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

// The parameters are bound in the order category, code, path, value; Pipeline's arrays must keep
// it.
constexpr const char* kPutLeaf = "SELECT deckbound.put_leaf($1, $2, $3, $4)";
constexpr const char* kGetLeaf = "SELECT deckbound.get_leaf($1, $2, $3)";
// Calls sent before the answers are read: small enough that neither side's socket buffer fills
// while the other is still writing.
constexpr std::size_t kPipelineChunk = 64;

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
// A null result is part of libpq's protocol, not only an error, so callers test the pointer before
// using it.
Result Take(PGconn* conn) {
    return Result(PQgetResult(conn), PQclear);
}

// libpq's messages end with a newline and may run over several lines; keep the first.
std::string FirstLine(const char* message) {
    std::string text = message ? message : "";
    std::size_t end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    return text.empty() ? "unknown error" : text;
}

// For commands outside pipeline mode only. A null result needs no test of its own, because
// PQresultStatus reports it as a fatal error.
bool Simple(PGconn* conn, const char* sql, std::string& error) {
    Result result(PQexec(conn, sql), PQclear);
    if (PQresultStatus(result.get()) == PGRES_COMMAND_OK || PQresultStatus(result.get()) == PGRES_TUPLES_OK)
        return true;
    error = FirstLine(PQerrorMessage(conn));
    return false;
}

}  // namespace

PgCloudStore::PgCloudStore(CloudConnection conn_) : connection(std::move(conn_)) {
    for (const auto& [keyword, value] : connection.Parameters()) {
        if (keyword == "connect_timeout") {
            try {
                // Read here because libpq ignores connect_timeout for connections made by polling.
                // "0" or a negative number becomes 1; text that is no number, or one too large for
                // an int, leaves the default.
                connectTimeoutSeconds = std::max(1, std::stoi(value));
            } catch (const std::exception&) {
            }
        }
    }
    // Started last, since Run may use the members at once.
    worker = std::thread([this] { Run(); });
}

PgCloudStore::~PgCloudStore() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Cancelling makes a call the worker is blocked on return early, so the join below need
        // not wait for it to finish. There is no handle while connecting; Connect watches the
        // stopping flag instead.
        if (cancel) {
            char message[256];
            PQcancel(cancel, message, sizeof message);
        }
    }
    workAvailable.notify_one();
    worker.join();
}

std::uint64_t PgCloudStore::Put(std::string category, std::string code, std::vector<engine::CloudLeaf> leaves) {
    std::lock_guard lock(mutex);
    Request request;
    request.id = nextId++;
    request.category = std::move(category);
    request.code = std::move(code);
    request.put = true;
    request.leaves = std::move(leaves);
    queue.push_back(std::move(request));
    workAvailable.notify_one();
    // Still under the lock, so the worker cannot have taken the request from the queue yet.
    return queue.back().id;
}

std::uint64_t PgCloudStore::Get(std::string category, std::string code, std::vector<std::string> paths) {
    std::lock_guard lock(mutex);
    Request request;
    request.id = nextId++;
    request.category = std::move(category);
    request.code = std::move(code);
    request.paths = std::move(paths);
    queue.push_back(std::move(request));
    workAvailable.notify_one();
    return queue.back().id;
}

std::vector<engine::CloudAnswer> PgCloudStore::TakeAnswers() {
    std::lock_guard lock(mutex);
    // Leaves an empty list behind, so each answer is handed out once.
    return std::exchange(answers, {});
}

void PgCloudStore::WaitIdle() {
    std::unique_lock lock(mutex);
    // A request being worked on has already left the queue, so an empty queue alone does not mean
    // idle.
    idle.wait(lock, [this] { return queue.empty() && !busy; });
}

void PgCloudStore::Answer(std::vector<engine::CloudAnswer> batch) {
    std::lock_guard lock(mutex);
    for (auto& answer : batch) answers.push_back(std::move(answer));
}

void PgCloudStore::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return stopping || !queue.empty(); });
        // Stopping wins over waiting requests: they are answered as closing below, not sent.
        if (stopping) break;
        Request request = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();

        std::vector<engine::CloudAnswer> out;
        // Noted before Execute, which may open or close the connection. A failure on a connection
        // opened just now is not retried.
        bool reused = conn != nullptr;
        if (!Execute(request, out) && reused) {
            // The connection had dropped while idle (a server restart, a proxy's timeout): the calls
            // are safe to repeat, so try once on a fresh one.
            out.clear();
            Execute(request, out);
        }
        // Published before busy is cleared, so a caller returning from WaitIdle finds the answers
        // there. Answer takes the mutex itself and must be called without it.
        Answer(std::move(out));

        lock.lock();
        busy = false;
        if (queue.empty()) idle.notify_all();
    }
    // Answer what is left so that nobody waits for it, then close.
    std::vector<engine::CloudAnswer> out;
    for (const Request& request : queue) {
        engine::CloudAnswer answer;
        answer.request = request.id;
        answer.error = "the cloud store is closing";
        out.push_back(answer);
    }
    queue.clear();
    // Appended directly because the mutex is held here and Answer would lock it a second time.
    for (auto& answer : out) answers.push_back(std::move(answer));
    busy = false;
    idle.notify_all();
    // Disconnect locks the mutex too, so it must be released first.
    lock.unlock();
    Disconnect();
}

bool PgCloudStore::Connect(std::string& error) {
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const auto& [keyword, value] : connection.Parameters()) {
        keywords.push_back(keyword.c_str());
        values.push_back(value.c_str());
    }
    // libpq finds the end of both arrays by a null entry.
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* fresh = PQconnectStartParams(keywords.data(), values.data(), 0);
    if (!fresh) {
        error = "out of memory";
        return false;
    }
    // Polled in short steps so that closing the game never waits for a slow network.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(connectTimeoutSeconds);
    // libpq asks for the first wait to be for writing, as if the last poll had returned this
    // state.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (PQstatus(fresh) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            PQfinish(fresh);
            error = "the cloud server did not answer in time";
            return false;
        }
        // The socket is asked for on each pass because libpq may change it while connecting, for
        // example when it tries another address.
        pollfd fd{PQsocket(fresh), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (fd.fd < 0) break;
        // Nothing happened for 100 ms: go round again to check for stopping and the deadline.
        if (poll(&fd, 1, 100) == 0) continue;
        state = PQconnectPoll(fresh);
    }
    if (PQstatus(fresh) != CONNECTION_OK) {
        error = state == PGRES_POLLING_OK ? "the cloud store is closing" : FirstLine(PQerrorMessage(fresh));
        PQfinish(fresh);
        return false;
    }
    // The setting belongs to the session, so each new connection needs it. A bare number is in
    // milliseconds.
    std::string setup = "SET statement_timeout = " + std::to_string(kStatementTimeoutMs);
    if (!Simple(fresh, setup.c_str(), error)) {
        PQfinish(fresh);
        return false;
    }
    // Set only after the setup succeeded, so a non-null conn means a session ready for Execute.
    conn = fresh;
    std::lock_guard lock(mutex);
    cancel = PQgetCancel(conn);
    return true;
}

void PgCloudStore::Disconnect() {
    {
        std::lock_guard lock(mutex);
        // Freed under the mutex so that the destructor cannot use the handle while it goes away.
        if (cancel) PQfreeCancel(cancel);
        cancel = nullptr;
    }
    if (conn) PQfinish(conn);
    conn = nullptr;
}

// Adds the answers for one request to an empty list. A server error on a working connection is a
// final answer and returns true; only a broken connection returns false, which lets Run try again.
// A Get without paths produces no answer.
bool PgCloudStore::Execute(const Request& request, std::vector<engine::CloudAnswer>& out) {
    std::string error;
    bool connected = conn != nullptr || Connect(error);
    std::size_t total = request.put ? request.leaves.size() : request.paths.size();
    bool ok = connected;
    if (ok && request.put) ok = Simple(conn, "BEGIN", error);
    // 150 leaves go out as chunks of 64, 64 and 22. The first failing chunk ends the loop, so
    // later ones are never sent.
    for (std::size_t first = 0; ok && first < total; first += kPipelineChunk)
        ok = Pipeline(request, first, std::min(kPipelineChunk, total - first), out, error);
    if (ok && request.put) ok = Simple(conn, "COMMIT", error);
    // The connection is kept for the next request, which would otherwise start inside the failed
    // transaction.
    if (!ok && connected && request.put && PQstatus(conn) == CONNECTION_OK) {
        std::string ignored;
        Simple(conn, "ROLLBACK", ignored);
    }
    bool broken = !connected || PQstatus(conn) != CONNECTION_OK;
    if (broken && connected) Disconnect();
    if (ok) {
        if (request.put) {
            engine::CloudAnswer answer;
            answer.request = request.id;
            answer.kind = engine::CloudAnswer::Kind::Stored;
            out.push_back(std::move(answer));
        }
        return true;
    }
    // A Get keeps the leaves that were answered; the rest, or a whole Put, fail with the reason.
    if (request.put) out.clear();
    // Answers arrive in path order and stop at the first failure, so out.size() is the index of
    // the first unanswered path. With 100 paths and a failure at index 69, 69 answers stay and
    // paths 69 to 99 are marked failed. A Put gets a single failure.
    for (std::size_t i = request.put ? 0 : out.size(); i < (request.put ? 1 : total); ++i) {
        engine::CloudAnswer answer;
        answer.request = request.id;
        answer.kind = engine::CloudAnswer::Kind::Failed;
        if (!request.put) answer.path = request.paths[i];
        answer.error = error;
        out.push_back(std::move(answer));
    }
    return !broken;
}

// Sends count calls starting at first, then reads their results in the same order. Must leave
// pipeline mode before returning normally, because Execute's BEGIN, COMMIT and ROLLBACK go through
// PQexec, which is not allowed in it.
bool PgCloudStore::Pipeline(const Request& request, std::size_t first, std::size_t count,
                            std::vector<engine::CloudAnswer>& out, std::string& error) {
    if (!PQenterPipelineMode(conn)) {
        error = FirstLine(PQerrorMessage(conn));
        return false;
    }
    bool sent = true;
    for (std::size_t i = first; sent && i < first + count; ++i) {
        if (request.put) {
            const char* params[4] = {request.category.c_str(), request.code.c_str(), request.leaves[i].path.c_str(),
                                     request.leaves[i].value.c_str()};
            sent = PQsendQueryParams(conn, kPutLeaf, 4, nullptr, params, nullptr, nullptr, 0) == 1;
        } else {
            const char* params[3] = {request.category.c_str(), request.code.c_str(), request.paths[i].c_str()};
            sent = PQsendQueryParams(conn, kGetLeaf, 3, nullptr, params, nullptr, nullptr, 0) == 1;
        }
    }
    // The sync point flushes the calls and bounds an error: after a failed call the server skips
    // the rest up to here.
    if (sent) sent = PQpipelineSync(conn) == 1;
    if (!sent) {
        error = FirstLine(PQerrorMessage(conn));
        PQexitPipelineMode(conn);
        return false;
    }
    bool ok = true;
    for (std::size_t i = first; i < first + count; ++i) {
        Result result = Take(conn);
        if (!result) {
            error = FirstLine(PQerrorMessage(conn));
            PQexitPipelineMode(conn);
            return false;
        }
        ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_TUPLES_OK && !request.put) {
            engine::CloudAnswer answer;
            answer.request = request.id;
            answer.path = request.paths[i];
            // No row or a NULL means missing; an empty string is still a value.
            if (PQntuples(result.get()) == 1 && !PQgetisnull(result.get(), 0, 0)) {
                answer.kind = engine::CloudAnswer::Kind::Value;
                answer.value = PQgetvalue(result.get(), 0, 0);
            } else {
                answer.kind = engine::CloudAnswer::Kind::Missing;
            }
            out.push_back(std::move(answer));
        } else if (status != PGRES_TUPLES_OK) {
            // Keeps the first error, the real cause; the skipped calls after it would only report
            // that they were aborted.
            if (ok) error = FirstLine(PQresultErrorMessage(result.get()));
            if (status == PGRES_PIPELINE_ABORTED && error.empty()) error = "call skipped after an earlier error";
            ok = false;
        }
        // Each call's results end with a null result.
        while (Result rest = Take(conn)) {
        }
        if (PQstatus(conn) != CONNECTION_OK) {
            if (ok) error = FirstLine(PQerrorMessage(conn));
            return false;
        }
    }
    // The sync point has a result of its own, with no null after it. It must be read before
    // pipeline mode can be left.
    Result sync = Take(conn);
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) {
        if (ok) error = FirstLine(PQerrorMessage(conn));
        PQexitPipelineMode(conn);
        return false;
    }
    PQexitPipelineMode(conn);
    return ok;
}

}  // namespace platform
