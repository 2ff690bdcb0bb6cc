/*
 * Reads a whole regular file into a string or a byte vector through one shared template, telling a
 * missing file from one that cannot be read.
 */
#include "engine/files/RawFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

template <typename Buffer>
ReadResult readInto(const std::string& path, Buffer& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::MISSING : ReadResult::UNREADABLE;
    struct stat info;
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        const int saved = statted ? EISDIR : errno;
        ::close(fd);
        errno = saved;
        return ReadResult::UNREADABLE;
    }
    size_t used = 0;
    out.resize(static_cast<size_t>(info.st_size) + 1);  // one spare byte shows the end without a second read
    for (;;) {
        // Has to come before the read: a zero-length read returns 0 and would pass for the end of
        // the file.
        if (used == out.size()) out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, &out[used], out.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            // `close` may change errno, which tells the caller why the read failed.
            const int saved = errno;
            ::close(fd);
            out.clear();
            errno = saved;
            return ReadResult::UNREADABLE;
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    ::close(fd);
    out.resize(used);
    return ReadResult::OK;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::string& out) { return readInto(path, out); }

ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& out) { return readInto(path, out); }

}  // namespace engine
