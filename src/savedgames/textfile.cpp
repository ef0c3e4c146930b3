#include "savedgames/textfile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Quote = '"';
constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr std::size_t PieceSize = std::size_t{64} * 1024;

// A failed call that left no error number behind still failed.
FileFailure failure(int error)
{
    return std::generic_category().message(error != 0 ? error : EIO);
}

// Why a file of this kind is neither read nor written, if it is not a regular file.
FileFailure refusedKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return failure(EISDIR);
    if (!S_ISREG(mode))
        return std::string(NotARegularFile);
    return std::nullopt;
}

// How a regular file is opened, after the open itself, which never waits.
enum class Waits {
    // Writes wait as usual, so that a line is never left half written.
    Yes,
    // Reads never wait: a few regular files do (/proc/kmsg until the kernel speaks), and a load
    // that can't go on at once is refused rather than freezing the game.
    No,
};

// How a file is opened, whatever else is asked: the open itself never waits.
constexpr int OpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// Read and write for all, less what the user's umask takes away, as any new file.
constexpr mode_t NewFileMode = 0666;
// How often a file is looked for again, through a link or after it came and went, before the
// open gives up; as many links as the kernel follows.
constexpr int OpenAttempts = 40;

// Opens the file at the path, or makes it when there is none; `made` names the file this open
// made, if it made one. A file found is opened without O_CREAT, so that nobody's file is taken
// for one made here, and the two opens are tried again while the file comes and goes between
// them. A link to nothing is followed to the file it names, which is made, as O_CREAT alone
// would do.
int openOrMake(std::filesystem::path path, int flags, std::optional<std::filesystem::path>& made)
{
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        const int fresh = ::open(path.c_str(), flags | O_CREAT | O_EXCL, NewFileMode);
        if (fresh >= 0) {
            made = path;
            return fresh;
        }
        if (errno != EEXIST)
            return -1;
        const int found = ::open(path.c_str(), flags);
        if (found >= 0 || errno != ENOENT)
            return found;
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
        if (!notALink)
            path = path.parent_path() / target;
    }
    errno = ELOOP;
    return -1;
}

// Opens a regular file. What a look at the path shows to be something else is never opened:
// opening a device may start it, and opening a named pipe waits for its other end. The open
// itself does not wait either, and what it opened is looked at again, since the path may have
// changed in between. With `made`, a missing file is made, and `made` names it if this open
// made it.
FileFailure openRegularFile(const std::filesystem::path& path, int flags, Waits waits, int& descriptor,
                            std::optional<std::filesystem::path>* made = nullptr)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (FileFailure refused = refusedKind(status.st_mode))
            return refused;
    }
    if (testHookBetweenLookAndOpen)
        testHookBetweenLookAndOpen();
    descriptor = made ? openOrMake(path, flags | OpenFlags, *made) : ::open(path.c_str(), flags | OpenFlags);
    if (descriptor < 0)
        return failure(errno);
    if (::fstat(descriptor, &status) != 0)
        return failure(errno);
    if (FileFailure refused = refusedKind(status.st_mode))
        return refused;
    if (waits == Waits::Yes) {
        const int now = ::fcntl(descriptor, F_GETFL);
        if (now == -1 || ::fcntl(descriptor, F_SETFL, now & ~O_NONBLOCK) == -1)
            return failure(errno);
    }
    return std::nullopt;
}

// Removes the file this save made, if the path still names it: another program may have put
// a file of its own there since.
void removeMadeFile(const std::filesystem::path& made, int descriptor)
{
    struct stat ours {};
    struct stat there {};
    if (::fstat(descriptor, &ours) == 0 && ::lstat(made.c_str(), &there) == 0 && ours.st_dev == there.st_dev
        && ours.st_ino == there.st_ino)
        ::unlink(made.c_str());
}

bool isSeparator(char c)
{
    return c == ',' || c == Cr || c == Lf;
}

} // namespace

std::function<void()> testHookBetweenLookAndOpen;

FileFailure writeQuotedLine(int descriptor, std::string_view text)
{
    std::string line;
    line.reserve(text.size() + 4);
    line += Quote;
    line += text;
    line += Quote;
    line += Cr;
    line += Lf;

    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t wrote = ::write(descriptor, rest.data(), rest.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return failure(wrote < 0 ? errno : EIO);
        rest.remove_prefix(std::size_t(wrote));
    }
    return std::nullopt;
}

FileFailure appendQuotedLine(const std::filesystem::path& path, std::string_view text)
{
    int descriptor = -1;
    std::optional<std::filesystem::path> made;
    FileFailure failed = openRegularFile(path, O_WRONLY | O_APPEND, Waits::Yes, descriptor, &made);
    std::optional<off_t> length;
    if (!failed) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0)
            length = status.st_size;
        else
            failed = failure(errno);
    }
    if (!failed)
        failed = writeQuotedLine(descriptor, text);
    // A file system that writes late tells of a full disk here, while the line can still be
    // taken back; once this succeeded, the line is stored.
    if (!failed && ::fsync(descriptor) != 0)
        failed = failure(errno);
    if (failed) {
        // Through the descriptor, never by the path, which may name another file by now.
        if (length)
            (void)::ftruncate(descriptor, *length);
        if (made)
            removeMadeFile(*made, descriptor);
    }
    // After a stored line a failing close changes nothing: the descriptor is released all the
    // same, and with it the only safe way to take the line back.
    if (descriptor >= 0)
        ::close(descriptor);
    return failed;
}

InputFile::~InputFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FileFailure InputFile::open(const std::filesystem::path& path)
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    return openRegularFile(path, O_RDONLY, Waits::No, m_descriptor);
}

FileFailure walkFile(int descriptor, std::size_t limit, const BytePieces& piece)
{
    std::string buffer(PieceSize, '\0');
    std::size_t offset = 0;
    for (;;) {
        const std::size_t ask = limit - offset < PieceSize ? limit - offset + 1 : PieceSize;
        const ssize_t got = ::pread(descriptor, buffer.data(), ask, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(errno);
        if (got == 0)
            return std::nullopt;
        if (std::size_t(got) > limit - offset)
            return failure(EFBIG);
        offset += std::size_t(got);
        if (!piece(std::string_view(buffer.data(), std::size_t(got))))
            return std::nullopt;
    }
}

void FieldJoiner::join(std::string_view bytes, std::string& joined)
{
    // The joined text never grows by more than the bytes.
    const std::size_t had = joined.size();
    joined.resize(had + bytes.size());
    char* const start = joined.data() + had;
    char* out = start;
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    while (in < end) {
        switch (m_state) {
        case State::FieldStart: {
            const char c = *in++;
            if (c == Quote) {
                m_state = State::Quoted;
            } else if (!isSeparator(c)) {
                *out++ = c;
                m_state = State::Unquoted;
            }
            break;
        }
        case State::Unquoted: {
            const char c = *in++;
            if (isSeparator(c))
                m_state = State::FieldStart;
            else
                *out++ = c;
            break;
        }
        case State::Quoted: {
            // A saved game is one long quoted field: copied in one go up to its closing quote.
            const auto* close = static_cast<const char*>(std::memchr(in, Quote, std::size_t(end - in)));
            const char* const stop = close ? close : end;
            std::memcpy(out, in, std::size_t(stop - in));
            out += stop - in;
            in = stop;
            if (close) {
                ++in;
                m_state = State::AfterQuotes;
            }
            break;
        }
        case State::AfterQuotes:
            if (isSeparator(*in++))
                m_state = State::FieldStart;
            break;
        }
    }
    joined.resize(had + std::size_t(out - start));
}

std::string joinFields(std::string_view bytes)
{
    std::string joined;
    FieldJoiner().join(bytes, joined);
    return joined;
}
