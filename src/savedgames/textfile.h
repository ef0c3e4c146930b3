#pragma once
// The text-file services of the saved games: a line appended, a file walked through in pieces,
// and the rule that joins a file's fields into one text. Plain C++ on POSIX files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// Takes the next piece of a file's bytes; false stops the walk.
using BytePieces = std::function<bool(std::string_view)>;

// Hands the bytes of an open file, from its first, to `piece`, in pieces of at most 64 KiB. A file
// of more than `limit` bytes fails as too large: no more than one byte beyond the limit is read,
// and none of the pieces handed out goes beyond it, so a source that never ends is refused too.
// Each walk starts again at the first byte.
[[nodiscard]] FileFailure walkFile(int descriptor, std::size_t limit, const BytePieces& piece);

// The texts of all fields of a file, one after the other with nothing between them. Fields are
// separated by a comma or a line end (CR LF, CR or LF). A field that starts with a double quote
// is the text up to the next double quote (or to the end of the file), without the quotes, and
// whatever follows its closing quote up to the next separator is skipped; any other field is
// its text up to the next separator, quotes and all.
std::string joinFields(std::string_view bytes);

// The same, for the bytes of a file as they come, piece by piece: a field may go on from one
// piece to the next.
class FieldJoiner {
public:
    // Appends to `joined` what these next bytes add to the joined text.
    void join(std::string_view bytes, std::string& joined);

private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuotes };
    State m_state = State::FieldStart;
};

// For tests alone, which change the path there as another program could: runs, when set,
// between the look at what a path names and its opening. The game never sets it.
extern std::function<void()> testHookBetweenLookAndOpen;
