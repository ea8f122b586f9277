#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Services.h"

namespace platform {

// Keeps file writes off the frame: the main thread hands over a finished document and goes on;
// one worker thread writes it atomically through the file store. When several documents for one
// name wait, only the newest is written. A write that fails (a full disk, a folder that cannot
// be written) is tried again every few seconds until it succeeds or a newer document replaces
// it; meanwhile Failing tells so, for a notice to the player.
class AsyncFileWriter {
public:
    // The store must outlive the writer and be safe to call from the worker thread.
    explicit AsyncFileWriter(engine::FileStore& files);
    // Flushes, then stops the worker.
    ~AsyncFileWriter();
    AsyncFileWriter(const AsyncFileWriter&) = delete;
    AsyncFileWriter& operator=(const AsyncFileWriter&) = delete;

    // Returns at once; replaces a document for the same name that has not been written yet.
    void Submit(std::string name, std::string document);
    // Waits until everything submitted so far has been tried once. False when a write since the
    // last Flush failed (the store has logged it; the document waits for its next try).
    bool Flush();
    // The newest document for this name could not be written and waits to be tried again.
    bool Failing(const std::string& name) const;
    // Waits until the newest document handed over for this name has been tried once; other
    // names' writes are not waited for.
    void Settle(const std::string& name);
    // Forgets what waits to be written under this name (the file is about to be deleted); waits
    // only for a write of this name already under way.
    void Discard(const std::string& name);

    static constexpr double kRetrySeconds = 2.0;

private:
    void Run();
    // After every change of retry, under the lock.
    void NoteRetries();

    engine::FileStore& files;
    mutable std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable idle;
    std::map<std::string, std::string> pending;
    std::map<std::string, std::string> retry;  // failed, to be tried again
    std::atomic<bool> retrying{false};         // retry is not empty
    bool writing = false;
    std::string writingName;  // while writing
    bool stopping = false;
    bool failed = false;
    std::thread worker;
};

}  // namespace platform
