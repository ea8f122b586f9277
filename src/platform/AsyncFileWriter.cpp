#include "platform/AsyncFileWriter.h"

#include <chrono>
#include <utility>

namespace platform {

AsyncFileWriter::AsyncFileWriter(engine::FileStore& store) : files(store), worker([this] { Run(); }) {}

AsyncFileWriter::~AsyncFileWriter() {
    // One last try of what could not be written.
    {
        std::lock_guard lock(mutex);
        for (auto& [name, document] : retry) pending.try_emplace(name, std::move(document));
        retry.clear();
        NoteRetries();
    }
    workAvailable.notify_one();
    Flush();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    workAvailable.notify_one();
    worker.join();
}

void AsyncFileWriter::Submit(std::string name, std::string document) {
    {
        std::lock_guard lock(mutex);
        retry.erase(name);
        NoteRetries();
        pending.insert_or_assign(std::move(name), std::move(document));
    }
    workAvailable.notify_one();
}

bool AsyncFileWriter::Failing(const std::string& name) const {
    // Asked every frame by the save notice: nothing failed is known without the lock.
    if (!retrying.load(std::memory_order_acquire)) return false;
    std::lock_guard lock(mutex);
    return retry.count(name) > 0;
}

void AsyncFileWriter::Settle(const std::string& name) {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return !pending.count(name) && (!writing || writingName != name); });
}

void AsyncFileWriter::Discard(const std::string& name) {
    std::unique_lock lock(mutex);
    pending.erase(name);
    retry.erase(name);
    // A write of this name under way finishes first, so the file can then be deleted for good;
    // writes of other names go on meanwhile.
    idle.wait(lock, [&] { return !writing || writingName != name; });
    retry.erase(name);
    NoteRetries();
}

bool AsyncFileWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return pending.empty() && !writing; });
    return !std::exchange(failed, false);
}

void AsyncFileWriter::NoteRetries() {
    retrying.store(!retry.empty(), std::memory_order_release);
}

void AsyncFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        if (retry.empty()) {
            workAvailable.wait(lock, [this] { return stopping || !pending.empty(); });
        } else if (!workAvailable.wait_for(lock, std::chrono::duration<double>(kRetrySeconds),
                                           [this] { return stopping || !pending.empty(); })) {
            // Time for another try of what failed.
            for (auto& [name, document] : retry) pending.try_emplace(name, std::move(document));
            retry.clear();
            NoteRetries();
        }
        if (pending.empty()) return;
        auto next = pending.extract(pending.begin());
        writing = true;
        writingName = next.key();
        lock.unlock();
        bool ok = files.WriteAtomic(next.key(), next.mapped());
        lock.lock();
        writing = false;
        if (!ok) {
            failed = true;
            // Unless a newer document came meanwhile, this one is tried again.
            if (!pending.count(next.key())) retry.insert_or_assign(next.key(), std::move(next.mapped()));
            NoteRetries();
        }
        idle.notify_all();
    }
}

}  // namespace platform
