#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Services.h"

namespace platform {

// Keeps file writes off the frame: the main thread hands over a finished document and goes on;
// one worker thread writes it atomically through the file store. When several documents for one
// name wait, only the newest is written.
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
    // Waits until everything submitted so far is written. False when a write since the last
    // Flush failed (the store has logged it).
    bool Flush();

private:
    void Run();

    engine::FileStore& files;
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable idle;
    std::map<std::string, std::string> pending;
    bool writing = false;
    bool stopping = false;
    bool failed = false;
    std::thread worker;
};

}  // namespace platform
