#include "platform/AsyncFileWriter.h"

#include <utility>

namespace platform {

AsyncFileWriter::AsyncFileWriter(engine::FileStore& store) : files(store), worker([this] { Run(); }) {}

AsyncFileWriter::~AsyncFileWriter() {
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
        pending.insert_or_assign(std::move(name), std::move(document));
    }
    workAvailable.notify_one();
}

bool AsyncFileWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return pending.empty() && !writing; });
    return !std::exchange(failed, false);
}

void AsyncFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return stopping || !pending.empty(); });
        if (pending.empty()) return;
        auto next = pending.extract(pending.begin());
        writing = true;
        lock.unlock();
        bool ok = files.WriteAtomic(next.key(), next.mapped());
        lock.lock();
        writing = false;
        if (!ok) failed = true;
        if (pending.empty()) idle.notify_all();
    }
}

}  // namespace platform
