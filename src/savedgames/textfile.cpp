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

// Opens a regular file. What a look at the path shows to be something else is never opened:
// opening a device may start it, and opening a named pipe waits for its other end. The open
// itself does not wait either, and what it opened is looked at again, since the path may have
// changed in between.
FileFailure openRegularFile(const std::filesystem::path& path, int flags, Waits waits, int& descriptor)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (FileFailure refused = refusedKind(status.st_mode))
            return refused;
    }
    descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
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

bool isSeparator(char c)
{
    return c == ',' || c == Cr || c == Lf;
}

} // namespace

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
    FileFailure failed = openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, Waits::Yes, descriptor);
    if (!failed)
        failed = writeQuotedLine(descriptor, text);
    // A full disk may show only here, on a file system that writes late.
    if (descriptor >= 0 && ::close(descriptor) != 0 && !failed)
        failed = failure(errno);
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
