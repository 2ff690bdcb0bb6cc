/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target. The
 * steps run strictly as write, fsync, close, hook, rename, and a failure at any of them returns
 * before the target changes. One mutex covers the whole sequence; a second guards only the test
 * hook.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/Log.h"

namespace engine {
namespace {

// Never destroyed: the store's at-exit flush may write after static destructors have begun.
std::mutex& writeMutex() {
    static std::mutex* const mutex = new std::mutex();
    return *mutex;
}

std::mutex& hookMutex() {
    static std::mutex* const mutex = new std::mutex();
    return *mutex;
}

AtomicWriteHook& hook() {
    static AtomicWriteHook* const instance = new AtomicWriteHook();
    return *instance;
}

// "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may accept fewer bytes than asked; the loop goes on with the rest.
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Reads errno, so it must run before any clean-up call that could change it, such as unlink().
void fail(const std::string& path, const char* step) {
    log("FileUtils: could not write %s (%s: %s)", path.c_str(), step, std::strerror(errno));
}

}  // namespace

bool writeFileAtomically(const std::string& path, const void* bytes, size_t size) {
    if (path.empty() || path.back() == '/') {
        log("FileUtils: could not write \"%s\" (not a file path)", path.c_str());
        return false;
    }
    // Two writers of the same path would share one temporary name, so the lock is held through the
    // rename.
    std::lock_guard<std::mutex> lock(writeMutex());
    const std::string temporary = path + ".tmp";
    // O_TRUNC discards what an abandoned write left behind; O_NOFOLLOW makes the open fail if the
    // temporary name is a symbolic link.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        fail(path, "open");
        return false;
    }
    const bool written = writeAll(fd, static_cast<const char*>(bytes), size);
    const bool synced = written && ::fsync(fd) == 0;
    // close() may overwrite errno, so the cause of a failed write or fsync is kept for the log.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        errno = (!written || !synced) ? savedErrno : errno;
        fail(path, !written ? "write" : !synced ? "fsync" : "close");
        ::unlink(temporary.c_str());
        return false;
    }
    // The hook is copied so that it runs without hookMutex held and may replace itself. The write
    // mutex is still held, so a hook must not call writeFileAtomically().
    AtomicWriteHook current;
    {
        std::lock_guard<std::mutex> hookLock(hookMutex());
        current = hook();
    }
    if (current && !current(temporary)) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(path, "rename");
        ::unlink(temporary.c_str());
        return false;
    }
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);  // makes the rename itself durable; best effort
        ::close(folder);
    }
    return true;
}

void setAtomicWriteHookForTesting(AtomicWriteHook newHook) {
    std::lock_guard<std::mutex> lock(hookMutex());
    hook() = std::move(newHook);
}

}  // namespace engine
