#include "platform/PosixFileStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {
const char* StepText(PosixFileStore::Step step) {
    switch (step) {
        case PosixFileStore::Step::CreateTemp:
            return "create temporary file";
        case PosixFileStore::Step::WriteTemp:
            return "write temporary file";
        case PosixFileStore::Step::SyncTemp:
            return "sync temporary file";
        case PosixFileStore::Step::Backup:
            return "keep backup";
        case PosixFileStore::Step::Replace:
            return "rename over old file";
        case PosixFileStore::Step::SyncFolder:
            return "sync folder";
    }
    return "write";
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Closes the descriptor when the step that owns it ends, however it ends.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closing reports delayed write errors, so a successful write path closes explicitly.
    bool Close() {
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }
};

// Reads a whole file of at most `limit` bytes; returns 0 or the errno of the failure (EFBIG
// for a larger file).
int ReadFile(const std::filesystem::path& path, std::string& out, size_t limit) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return errno;
    struct stat info {};
    if (::fstat(file.fd, &info) == 0 && info.st_size > 0 && static_cast<size_t>(info.st_size) > limit) return EFBIG;
    out.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A file that grows while it is read is held to the same limit.
        if (out.size() + static_cast<size_t>(n) > limit) return EFBIG;
        out.append(buffer, static_cast<size_t>(n));
    }
}

// Both names are links to one file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

PosixFileStore::PosixFileStore(std::filesystem::path dataFolder, size_t maxRead)
    : folder(std::move(dataFolder)), maxReadBytes(maxRead) {
    RemoveOrphanTemporaries();
}

// A write cut short (the program killed, the power gone) leaves its temporary file behind; the
// files of a process that no longer runs are removed. A live process's are its own business.
void PosixFileStore::RemoveOrphanTemporaries() {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind(".tmp-");
        if (at == std::string::npos || !entry.is_regular_file(ec)) continue;
        const std::string rest = name.substr(at + 5);  // PID-N
        const size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || rest.find_first_not_of("0123456789", 0) != dash ||
            rest.find_first_not_of("0123456789", dash + 1) != std::string::npos)
            continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    if (removed > 0)
        engine::Log::Warning("Files: removed " + std::to_string(removed) + " unfinished temporary file" +
                             (removed == 1 ? "" : "s"));
}

std::string PosixFileStore::DataDir() const {
    return folder.string();
}

bool PosixFileStore::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool PosixFileStore::CheckName(const std::string& name, std::string_view operation) const {
    if (IsPlainName(name)) return true;
    std::string shown;
    for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    engine::Log::Warning("Files: refused to " + std::string(operation) + " \"" + shown + "\": not a plain file name");
    return false;
}

bool PosixFileStore::Fails(Step step) const {
    if (!faultHook || !faultHook(step)) return false;
    errno = EIO;
    return true;
}

std::string PosixFileStore::TempName(const std::string& name) {
    return name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++tempCounter);
}

bool PosixFileStore::Exists(const std::string& name) const {
    if (!CheckName(name, "look for")) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> PosixFileStore::Read(const std::string& name) const {
    if (!CheckName(name, "read")) return std::nullopt;
    std::string data;
    int error = ReadFile(PathOf(name), data, maxReadBytes);
    if (error == 0) return data;
    if (error == EFBIG) {
        engine::Log::Warning("Files: refused to read " + name + ": larger than " + std::to_string(maxReadBytes) +
                             " bytes");
        return std::nullopt;
    }
    if (error != ENOENT) engine::Log::Warning("Files: cannot read " + name + ": " + ErrorText(error));
    return std::nullopt;
}

// NAME.bak gets the old contents through its own temporary, so a crash never leaves half a
// backup. A hard link costs nothing; a copy is the fallback where links are not allowed.
bool PosixFileStore::WriteBackup(const std::string& name) {
    if (Fails(Step::Backup)) return false;
    // A write cut short right after its backup leaves NAME and NAME.bak as links to one file:
    // the backup already holds these contents (and a rename of a link onto its twin would do
    // nothing, leaving the temporary behind).
    if (SameFile(PathOf(name), PathOf(name + ".bak"))) return true;
    std::string temp = TempName(name + ".bak");
    std::filesystem::path tempPath = PathOf(temp);
    if (::link(PathOf(name).c_str(), tempPath.c_str()) != 0) {
        std::string old;
        if (int error = ReadFile(PathOf(name), old, maxReadBytes); error != 0) {
            errno = error;
            return false;
        }
        FileDescriptor file{::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
        if (file.fd < 0) return false;
        bool written = WriteAll(file.fd, old) && ::fsync(file.fd) == 0 && file.Close();
        if (!written) {
            int error = errno;
            ::unlink(tempPath.c_str());
            errno = error;
            return false;
        }
    }
    if (::rename(tempPath.c_str(), PathOf(name + ".bak").c_str()) != 0) {
        int error = errno;
        ::unlink(tempPath.c_str());
        errno = error;
        return false;
    }
    // Should the two names have been one file after all, the rename left the temporary.
    ::unlink(tempPath.c_str());
    return true;
}

bool PosixFileStore::SyncFolder() const {
    FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return false;
    return ::fsync(dir.fd) == 0;
}

bool PosixFileStore::WriteAtomic(const std::string& name, std::string_view data) {
    if (!CheckName(name, "write")) return false;
    std::string temp = TempName(name);
    std::filesystem::path tempPath = PathOf(temp);
    Step step = Step::CreateTemp;
    bool tempCreated = false;
    auto fail = [&]() {
        int error = errno;
        if (tempCreated) ::unlink(tempPath.c_str());
        engine::Log::Warning("Files: cannot write " + name + ": " + StepText(step) + ": " + ErrorText(error));
        return false;
    };

    FileDescriptor file;
    if (Fails(step)) return fail();
    file.fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file.fd < 0) return fail();
    tempCreated = true;

    step = Step::WriteTemp;
    if (Fails(step) || !WriteAll(file.fd, data)) return fail();
    step = Step::SyncTemp;
    if (Fails(step) || ::fsync(file.fd) != 0 || !file.Close()) return fail();

    step = Step::Backup;
    if (Exists(name) && !WriteBackup(name)) return fail();

    step = Step::Replace;
    if (Fails(step) || ::rename(tempPath.c_str(), PathOf(name).c_str()) != 0) return fail();
    tempCreated = false;

    // The new contents are in place; only their durability is in doubt.
    step = Step::SyncFolder;
    if (Fails(step) || !SyncFolder()) return fail();
    return true;
}

bool PosixFileStore::Delete(const std::string& name) {
    if (!CheckName(name, "delete")) return false;
    if (::unlink(PathOf(name).c_str()) != 0) {
        if (errno != ENOENT) engine::Log::Warning("Files: cannot delete " + name + ": " + ErrorText(errno));
        return false;
    }
    SyncFolder();
    return true;
}

std::string PosixFileStore::AsideName(const std::string& name, int k) {
    return name + ".corrupt" + (k == 0 ? std::string() : "." + std::to_string(k));
}

bool PosixFileStore::MoveAside(const std::string& name) {
    if (!CheckName(name, "move aside")) return false;
    if (!Exists(name)) {
        engine::Log::Warning("Files: cannot move " + name + " aside: " + ErrorText(ENOENT));
        return false;
    }
    // The older copies move one place on; the oldest beyond the kept few goes.
    ::unlink(PathOf(AsideName(name, kKeptAside - 1)).c_str());
    for (int k = kKeptAside - 2; k >= 0; --k)
        ::rename(PathOf(AsideName(name, k)).c_str(), PathOf(AsideName(name, k + 1)).c_str());
    std::string aside = AsideName(name, 0);
    if (::rename(PathOf(name).c_str(), PathOf(aside).c_str()) != 0) {
        engine::Log::Warning("Files: cannot move " + name + " aside: " + ErrorText(errno));
        return false;
    }
    SyncFolder();
    return true;
}

}  // namespace platform
