#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Services.h"

namespace platform {

// The data folder's files, by plain file name. A name with '/', "..", a NUL, or an empty name is
// refused with one log line, so no name can reach outside the folder. Safe to use from the
// writer thread and the main thread at once.
class PosixFileStore : public engine::FileStore {
public:
    // The steps of WriteAtomic, in order; tests make one of them fail.
    enum class Step { CreateTemp, WriteTemp, SyncTemp, Backup, Replace, SyncFolder };
    using FaultHook = std::function<bool(Step)>;

    // Every file the game keeps is a few kilobytes; a read refuses anything larger than this, so
    // a damaged or planted huge file cannot take the memory.
    static constexpr size_t kDefaultMaxReadBytes = size_t{4} << 20;
    // Copies set aside by MoveAside: NAME.corrupt (the newest), NAME.corrupt.1, ... up to this many.
    static constexpr int kKeptAside = 3;

    // The folder must exist (DataFolder::Ensure).
    explicit PosixFileStore(std::filesystem::path folder, size_t maxReadBytes = kDefaultMaxReadBytes);

    std::string DataDir() const override;
    bool Exists(const std::string& name) const override;
    // The whole file; nullopt when it is missing, cannot be read or is larger than the limit (the
    // latter two logged).
    std::optional<std::string> Read(const std::string& name) const override;
    // Writes NAME.tmp-<pid>-<n>, syncs it, keeps the old NAME as NAME.bak, renames the temporary
    // over NAME and syncs the folder. On failure NAME is untouched (unless only the final folder
    // sync failed), the temporary is gone and one line is logged.
    bool WriteAtomic(const std::string& name, std::string_view data) override;
    // Removes NAME only (its .bak stays). False when there was no such file.
    bool Delete(const std::string& name) override;
    // Renames NAME to NAME.corrupt; the copies set aside before move on to NAME.corrupt.1, .2 and
    // the oldest beyond kKeptAside goes, so each damaged file is kept for a while.
    bool MoveAside(const std::string& name) override;
    // The name of the k-th copy set aside (0 the newest).
    static std::string AsideName(const std::string& name, int k);

    static bool IsPlainName(std::string_view name);
    // Makes the step for which the hook returns true fail as an I/O error would.
    void SetFaultHook(FaultHook hook) { faultHook = std::move(hook); }

private:
    void RemoveOrphanTemporaries();
    std::filesystem::path PathOf(const std::string& name) const { return folder / name; }
    bool CheckName(const std::string& name, std::string_view operation) const;
    std::string TempName(const std::string& name);
    bool Fails(Step step) const;
    bool WriteBackup(const std::string& name);
    bool SyncFolder() const;

    std::filesystem::path folder;
    size_t maxReadBytes;
    FaultHook faultHook;
    std::atomic<unsigned long> tempCounter{0};
};

}  // namespace platform
