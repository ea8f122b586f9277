// Loaded into the game with LD_PRELOAD by the power-cut test: counts every step of a save of the
// in-progress game (each fsync, link and rename that touches it or its folder, before and after
// the call) and, at the step named by DECKBOUND_FAULT_AT, either kills the process at once (a power
// cut) or makes that call fail as an I/O error would (DECKBOUND_FAULT_MODE "kill" or "fail"). It
// also writes to DECKBOUND_FAULT_LOG each document as it is synced ("D <length>" and the bytes)
// and each rename that put one in place ("R"), so the test knows which saves were completed.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long stepCount = 0;
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

const char* Env(const char* name) {
    const char* v = getenv(name);
    return v && *v ? v : nullptr;
}

// Paths of the saved game: its file, backup and temporaries, and the folder that holds them.
int Watched(const char* path) {
    const char* dir = Env("DECKBOUND_FAULT_DIR");
    if (!path || !dir) return 0;
    size_t n = strlen(dir);
    if (strncmp(path, dir, n) != 0) return 0;
    const char* rest = path + n;
    if (*rest == '\0' || strcmp(rest, "/") == 0) return 1;
    return strstr(rest, "SaveData.xml") != nullptr;
}

int FdPath(int fd, char* out, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, out, size - 1);
    if (n < 0) return 0;
    out[n] = '\0';
    return 1;
}

// The game writes its temporary write-only, so it is read again by its name.
void LogDocument(const char* path) {
    const char* logPath = Env("DECKBOUND_FAULT_LOG");
    if (!logPath) return;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        close(fd);
        return;
    }
    char* data = static_cast<char*>(malloc(static_cast<size_t>(st.st_size)));
    if (!data) return;
    ssize_t got = pread(fd, data, static_cast<size_t>(st.st_size), 0);
    FILE* log = fopen(logPath, "a");
    if (log && got == st.st_size) {
        fprintf(log, "D %ld\n", static_cast<long>(got));
        fwrite(data, 1, static_cast<size_t>(got), log);
        fputc('\n', log);
    }
    if (log) fclose(log);
    free(data);
    close(fd);
}

void LogRename(void) {
    const char* logPath = Env("DECKBOUND_FAULT_LOG");
    FILE* log = logPath ? fopen(logPath, "a") : nullptr;
    if (!log) return;
    fputs("R\n", log);
    fclose(log);
}

// Returns 1 when this step is the one to fail; kills the process when it is the one to cut.
int Step(void) {
    pthread_mutex_lock(&lock);
    long step = stepCount++;
    pthread_mutex_unlock(&lock);
    const char* at = Env("DECKBOUND_FAULT_AT");
    const char* count = Env("DECKBOUND_FAULT_COUNT");
    if (count) {
        FILE* f = fopen(count, "w");
        if (f) {
            fprintf(f, "%ld\n", step + 1);
            fclose(f);
        }
    }
    if (!at || atol(at) != step) return 0;
    const char* mode = Env("DECKBOUND_FAULT_MODE");
    if (mode && strcmp(mode, "fail") == 0) return 1;
    kill(getpid(), SIGKILL);
    return 0;
}

}  // namespace

extern "C" {

int fsync(int fd) {
    static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    char path[PATH_MAX];
    if (!FdPath(fd, path, sizeof path) || !Watched(path)) return real(fd);
    int isDocument = strstr(path, "SaveData.xml.tmp-") != nullptr;
    if (Step()) {
        errno = EIO;
        return -1;
    }
    int result = real(fd);
    if (result == 0 && isDocument) LogDocument(path);
    if (Step()) {
        errno = EIO;
        return -1;
    }
    return result;
}

int rename(const char* from, const char* to) noexcept {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (!Watched(from) && !Watched(to)) return real(from, to);
    if (Step()) {
        errno = EIO;
        return -1;
    }
    int result = real(from, to);
    size_t n = strlen(to);
    const char* tail = "/SaveData.xml";
    if (result == 0 && n >= strlen(tail) && strcmp(to + n - strlen(tail), tail) == 0 &&
        strstr(from, "SaveData.xml.tmp-"))
        LogRename();
    if (Step()) {
        errno = EIO;
        return -1;
    }
    return result;
}

int link(const char* from, const char* to) noexcept {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "link"));
    if (!Watched(from) && !Watched(to)) return real(from, to);
    if (Step()) {
        errno = EIO;
        return -1;
    }
    int result = real(from, to);
    if (Step()) {
        errno = EIO;
        return -1;
    }
    return result;
}

}  // extern "C"
