#pragma once
// A file that changes while a load reads it. The load's reads go through the text files' test
// seam, a few bytes at a time, and right after the first of them the file is changed. The file is
// dated back first: a change of its bytes then moves its time even where the file system keeps
// time in steps too coarse to tell the change from the writing before it, unless the change puts
// a time of its own there.

#include "savedgames/textfile.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

enum class FileChange {
    None,
    RewrittenInPlace, // the same number of bytes, written over the old ones
    // Rewritten in place, and the time of the last change of its bytes put back to the
    // nanosecond: only the time of the change of its state tells.
    RewrittenKeepingItsTime,
    // Rewritten in place within the second of the change of its state before the read, and the
    // time of the change of its bytes set within its own second: no whole second of either moves.
    RewrittenWithinOneSecond,
    CutShort,         // to half its length
    Grown,            // new bytes after the old ones
    ReplacedByRename, // a new file renamed over it, as editors save
};

class ChangingFile {
public:
    // The file at `path` changes as told after the first read, taking `other` as its new bytes
    // (over the old ones, after them or as the new file).
    ChangingFile(std::string path, FileChange how, std::string other, std::size_t chunk = 100)
        : m_path(std::move(path))
        , m_change(how)
        , m_other(std::move(other))
    {
        // The first day of 2001: long before any change a test makes.
        const timespec longAgo{978'307'200, 0};
        const timespec times[2] = {longAgo, longAgo};
        m_ready = ::utimensat(AT_FDCWD, m_path.c_str(), times, 0) == 0 && ::stat(m_path.c_str(), &m_before) == 0;
        setReadAtForTests([this, chunk](int descriptor, char* into, std::size_t size, off_t offset) {
            const ssize_t read = ::pread(descriptor, into, std::min(size, chunk), offset);
            if (read > 0 && ++m_reads == 1)
                m_changed = changeTheFile();
            return read;
        });
    }
    ChangingFile(const ChangingFile&) = delete;
    ChangingFile& operator=(const ChangingFile&) = delete;
    ~ChangingFile() { setReadAtForTests({}); }

    bool ready() const { return m_ready; }
    // Whether the file was read in more than one chunk and changed between them as told.
    bool changedBetweenReads() const { return m_changed && m_reads > 1; }
    // Whether a change to be made within one second was not, the clock having passed into the
    // next second since the change before the read: it is to be made again from the start.
    bool crossedASecond() const
    {
        return m_change == FileChange::RewrittenWithinOneSecond && m_changed
               && m_after.st_ctim.tv_sec != m_before.st_ctim.tv_sec;
    }

private:
    bool changeTheFile()
    {
        switch (m_change) {
        case FileChange::None:
            return true;
        case FileChange::RewrittenInPlace:
            return write(m_path, O_WRONLY);
        case FileChange::RewrittenKeepingItsTime:
            return rewriteUntilTheStateTimeMoves(m_before.st_mtim);
        case FileChange::RewrittenWithinOneSecond: {
            timespec modified = m_before.st_mtim;
            modified.tv_nsec = modified.tv_nsec == 0 ? 1 : 0;
            return rewriteUntilTheStateTimeMoves(modified);
        }
        case FileChange::CutShort: {
            struct stat status {};
            return ::stat(m_path.c_str(), &status) == 0 && ::truncate(m_path.c_str(), status.st_size / 2) == 0;
        }
        case FileChange::Grown:
            return write(m_path, O_WRONLY | O_APPEND);
        case FileChange::ReplacedByRename: {
            const std::string made = m_path + ".new";
            return write(made, O_WRONLY | O_CREAT | O_EXCL) && ::rename(made.c_str(), m_path.c_str()) == 0;
        }
        }
        return false;
    }

    // Rewrites the file in place and dates the change of its bytes at `modified`, again and again
    // until the time of the change of its state differs from the one before the read: a kernel
    // that keeps time in coarse ticks dates every change within one tick alike.
    bool rewriteUntilTheStateTimeMoves(timespec modified)
    {
        const timespec times[2] = {{0, UTIME_OMIT}, modified};
        const auto moved = [this] {
            return m_after.st_ctim.tv_sec != m_before.st_ctim.tv_sec
                   || m_after.st_ctim.tv_nsec != m_before.st_ctim.tv_nsec;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            if (!write(m_path, O_WRONLY) || ::utimensat(AT_FDCWD, m_path.c_str(), times, 0) != 0
                || ::stat(m_path.c_str(), &m_after) != 0)
                return false;
        } while (!moved() && std::chrono::steady_clock::now() < deadline);
        return moved() && m_after.st_mtim.tv_sec == modified.tv_sec && m_after.st_mtim.tv_nsec == modified.tv_nsec;
    }

    bool write(const std::string& path, int flags) const
    {
        const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
        if (file < 0)
            return false;
        const bool wrote = ::write(file, m_other.data(), m_other.size()) == ssize_t(m_other.size());
        return ::close(file) == 0 && wrote;
    }

    std::string m_path;
    FileChange m_change;
    std::string m_other;
    struct stat m_before {}; // before the read
    struct stat m_after {};  // after the change
    bool m_ready = false;
    bool m_changed = false;
    int m_reads = 0;
};
