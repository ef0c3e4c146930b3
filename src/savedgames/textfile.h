#pragma once
// The game's file services: a saved game's line appended, a file read in chunks as one version of
// it, the rule that joins a file's fields into one text, and a file written whole (a print's).
// Plain C++ on POSIX files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

// Why a file could not be written or read, in the system's words ("No such file or
// directory"); nothing when all went well.
using FileFailure = std::optional<std::string>;

// The reason given for a path that names no regular file: a named pipe, a device, a socket.
inline constexpr std::string_view NotARegularFile = "Not a regular file";

// Appends text as one line: a double quote, the text, a double quote, CR LF, directly after the
// file's last byte; a missing file is created. Only a regular file is written, and nothing
// waits: a named pipe or a device fails at once and gets nothing. Fails when the line was not
// stored whole, and then leaves the file as it was: cut back to its length before, or gone
// again when this call made it.
[[nodiscard]] FileFailure appendQuotedLine(const std::filesystem::path& path, std::string_view text);

// The same on a file already open, whatever kind of file it is.
[[nodiscard]] FileFailure writeQuotedLine(int descriptor, std::string_view text);

// Why the path is never written: it names something other than a regular file (a folder, a named
// pipe, a device, a socket). Nothing where it names a regular file, or nothing at all. Only looks:
// nothing is opened, so nothing waits.
[[nodiscard]] FileFailure refusedForWriting(const std::filesystem::path& path);

// Puts `bytes` at the path as the whole file, or leaves what was there as it was: they are written
// to a new file in the same folder, synced, and only then renamed over the path. A file replaced
// keeps its permissions; a new one gets those of any new file. A symbolic link keeps naming its
// file, which is replaced. Only a regular file is replaced, or made where there is none.
[[nodiscard]] FileFailure replaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

// A regular file open for reading, closed with the object. Something else at the path fails
// without being opened, or without waiting where it is opened; reads of it never wait either, and
// fail where they would.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    [[nodiscard]] FileFailure open(const std::filesystem::path& path);
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

// The reason given for a file that changed while it was read: its bytes may mix two versions.
inline constexpr std::string_view ChangedWhileRead = "File changed while it was read";

// What tells one version of an open file from another: the file itself (device and inode), its
// size, and the times of the last change of its bytes and of its state, to the nanosecond.
// Reading changes none of them.
class FileVersion {
public:
    // Notes the version before the first read.
    [[nodiscard]] FileFailure note(int descriptor);
    // After the last read: fails with ChangedWhileRead when the file is no longer that version.
    [[nodiscard]] FileFailure unchanged(int descriptor) const;

private:
    struct stat m_status {};
};

// Reads the bytes of an open file from `offset` into `into`: `size` of them, or fewer where the
// file ends first, which `got` tells. A file that goes on beyond `limit` fails as too large:
// nothing beyond the limit is asked for but one byte, so a source that never ends is refused too.
// On a file that InputFile opened no read waits: one that would fails.
[[nodiscard]] FileFailure readChunk(int descriptor, std::size_t limit, std::size_t offset, char* into, std::size_t size,
                                    std::size_t& got);

// Test seam: while set, readChunk reads through this in place of pread(2), so that a test may
// hand out short reads or change the file between two of them. Nothing in the game sets it.
using ReadAt = std::function<ssize_t(int descriptor, char* into, std::size_t size, off_t offset)>;
void setReadAtForTests(ReadAt read);

// Test seam: while set, runs between the look at what a path names and its opening, so that a
// test may change the path there as another program could. Nothing in the game sets it.
void setBetweenLookAndOpenForTests(std::function<void()> run);

// Test seam: while set, appendQuotedLine and replaceWholeFile sync their files through this in
// place of fsync(2), so that a test may have the disk tell only there that it could not store what
// was written. Nothing in the game sets it.
using SyncFile = std::function<int(int descriptor)>;
void setSyncForTests(SyncFile sync);

// Where the joining of a file's fields stands between two chunks of its bytes.
enum class JoinState : unsigned char { FieldStart, Unquoted, Quoted, AfterQuotes };

// Joins the fields of the next bytes of a file in place, and gives the length of what they add
// to the joined text: the texts of all fields, one after the other with nothing between them,
// never longer than the bytes. `state` goes on from one chunk to the next, from FieldStart before
// a file's first byte. Fields are separated by a comma or a line end (CR LF, CR or LF). A field
// that starts with a double quote is the text up to the next double quote (or to the end of the
// file), without the quotes, and whatever follows its closing quote up to the next separator is
// skipped; any other field is its text up to the next separator, quotes and all.
std::size_t joinFields(char* bytes, std::size_t size, JoinState& state);
