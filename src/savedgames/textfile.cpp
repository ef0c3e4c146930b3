#include "savedgames/textfile.h"

#include "savedgames/bytewords.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Quote = '"';
constexpr char Cr = '\r';
constexpr char Lf = '\n';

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

std::function<void()>& betweenLookAndOpenForTests()
{
    static std::function<void()> run;
    return run;
}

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
    if (const std::function<void()>& run = betweenLookAndOpenForTests())
        run();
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

// Writes all of the bytes, however many calls that takes.
FileFailure writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return failure(wrote < 0 ? errno : EIO);
        bytes.remove_prefix(std::size_t(wrote));
    }
    return std::nullopt;
}

// The file a path names in the end, through as many symbolic links as the kernel would follow:
// the path itself where it names no link.
std::optional<std::filesystem::path> linkedFile(std::filesystem::path path)
{
    for (int hop = 0; hop < OpenAttempts; ++hop) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

// Makes a new, empty file beside `path`, with the permissions any new file gets; `made` names it.
// The name is the file's own, hidden and numbered, where that fits, so that one left behind by a
// crash tells whose it was.
int makeFileBeside(const std::filesystem::path& path, std::filesystem::path& made)
{
    // What a name may take of the file's own name: the rest of NAME_MAX (255) is left for the
    // dot and the process and attempt numbers.
    constexpr std::size_t OwnNameRoom = 200;
    static unsigned count = 0;
    const std::string name = path.filename().string();
    const std::string own = name.size() <= OwnNameRoom ? name : std::string();
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        made = path;
        made.replace_filename("." + own + "." + std::to_string(::getpid()) + "-" + std::to_string(++count));
        const int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenFlags, NewFileMode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

ReadAt& readAtForTests()
{
    static ReadAt read;
    return read;
}

SyncFile& syncForTests()
{
    static SyncFile sync;
    return sync;
}

// Stores what was written to the file on the disk: a file system that writes late tells of a full
// disk only here.
int syncToDisk(int descriptor)
{
    const SyncFile& sync = syncForTests();
    return sync ? sync(descriptor) : ::fsync(descriptor);
}

// ---- Joining the fields ------------------------------------------------------------------

// What a byte is to the joining.
enum Kind : unsigned { Plain, Separator, QuoteKind };
// Where the joining stands.
enum State : unsigned { FieldStart, Unquoted, Quoted, AfterQuotes };
static_assert(unsigned(JoinState::FieldStart) == FieldStart && unsigned(JoinState::Unquoted) == Unquoted
              && unsigned(JoinState::Quoted) == Quoted && unsigned(JoinState::AfterQuotes) == AfterQuotes);

constexpr std::array<std::uint8_t, 256> Kinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds[std::uint8_t(',')] = Separator;
    kinds[std::uint8_t(Cr)] = Separator;
    kinds[std::uint8_t(Lf)] = Separator;
    kinds[std::uint8_t(Quote)] = QuoteKind;
    return kinds;
}();

// Whether a byte is kept in a field without quotes: all but the separators.
constexpr std::array<std::uint8_t, 256> KeptUnquoted = [] {
    std::array<std::uint8_t, 256> kept{};
    for (std::size_t c = 0; c < kept.size(); ++c)
        kept[c] = Kinds[c] == Separator ? 0 : 1;
    return kept;
}();

// Every step of the joining, looked up without a branch, so that no arrangement of separators and
// quotes can make the joining guess wrong at every byte. For each kind of byte one word, a byte
// for each state: the next state, times StateBits, and whether the byte is kept.
constexpr unsigned StateBits = 8;
constexpr unsigned KeptBit = 1;
constexpr std::array<std::uint32_t, 3> Steps = [] {
    const auto step = [](State state, Kind kind) -> std::uint32_t {
        const auto to = [](State next, bool kept) { return next * StateBits | (kept ? KeptBit : 0); };
        switch (state) {
        case FieldStart:
            return kind == QuoteKind   ? to(Quoted, false)
                   : kind == Separator ? to(FieldStart, false)
                                       : to(Unquoted, true);
        case Unquoted:
            return kind == Separator ? to(FieldStart, false) : to(Unquoted, true);
        case Quoted:
            return kind == QuoteKind ? to(AfterQuotes, false) : to(Quoted, true);
        case AfterQuotes:
            return kind == Separator ? to(FieldStart, false) : to(AfterQuotes, false);
        }
        return 0;
    };
    std::array<std::uint32_t, 3> steps{};
    for (const Kind kind : {Plain, Separator, QuoteKind}) {
        for (const State state : {FieldStart, Unquoted, Quoted, AfterQuotes})
            steps[kind] |= step(state, kind) << (state * StateBits);
    }
    return steps;
}();

// Bytes are taken in blocks: one that holds no separator, or no quote, is taken in one go.
constexpr std::size_t Block = 32;

struct BlockKinds {
    bool separators = false;
    bool quotes = false;
};

BlockKinds kindsIn(const char* block)
{
    Word separators = 0;
    Word quotes = 0;
    for (std::size_t at = 0; at < Block; at += sizeof(Word)) {
        const Word word = wordAt(block + at);
        separators |= bytesOf(word, ',') | bytesOf(word, Cr) | bytesOf(word, Lf);
        quotes |= bytesOf(word, Quote);
    }
    return {separators != 0, quotes != 0};
}

bool isSeparator(char c)
{
    return Kinds[std::uint8_t(c)] == Separator;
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

    return writeAll(descriptor, line);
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
    if (!failed && syncToDisk(descriptor) != 0)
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

FileFailure refusedForWriting(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return refusedKind(status.st_mode);
}

FileFailure replaceWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::optional<std::filesystem::path> file = linkedFile(path);
    if (!file)
        return failure(ELOOP);
    struct stat was {};
    const bool replaces = ::stat(file->c_str(), &was) == 0;
    if (replaces) {
        if (FileFailure refused = refusedKind(was.st_mode))
            return refused;
    }
    std::filesystem::path made;
    const int descriptor = makeFileBeside(*file, made);
    if (descriptor < 0)
        return failure(errno);
    FileFailure failed;
    if (replaces && ::fchmod(descriptor, was.st_mode & 07777) != 0)
        failed = failure(errno);
    if (!failed)
        failed = writeAll(descriptor, bytes);
    // Before the old file is gone, while the new one can still be given up.
    if (!failed && syncToDisk(descriptor) != 0)
        failed = failure(errno);
    if (::close(descriptor) != 0 && !failed)
        failed = failure(errno);
    if (!failed && ::rename(made.c_str(), file->c_str()) != 0)
        failed = failure(errno);
    if (failed)
        ::unlink(made.c_str());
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

FileFailure FileVersion::note(int descriptor)
{
    if (::fstat(descriptor, &m_status) != 0)
        return failure(errno);
    return std::nullopt;
}

FileFailure FileVersion::unchanged(int descriptor) const
{
    struct stat now {};
    if (::fstat(descriptor, &now) != 0)
        return failure(errno);
    const struct stat& was = m_status;
    const bool same = was.st_dev == now.st_dev && was.st_ino == now.st_ino && was.st_size == now.st_size
                      && was.st_mtim.tv_sec == now.st_mtim.tv_sec && was.st_mtim.tv_nsec == now.st_mtim.tv_nsec
                      && was.st_ctim.tv_sec == now.st_ctim.tv_sec && was.st_ctim.tv_nsec == now.st_ctim.tv_nsec;
    if (!same)
        return std::string(ChangedWhileRead);
    return std::nullopt;
}

FileFailure readChunk(int descriptor, std::size_t limit, std::size_t offset, char* into, std::size_t size,
                      std::size_t& got)
{
    got = 0;
    // One byte beyond the limit tells a file that goes on.
    const std::size_t ask = offset > limit ? 1 : std::min(size, limit - offset + 1);
    const ReadAt& readAt = readAtForTests();
    while (got < ask) {
        const off_t at = off_t(offset + got);
        const ssize_t read =
            readAt ? readAt(descriptor, into + got, ask - got, at) : ::pread(descriptor, into + got, ask - got, at);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return failure(errno);
        if (read == 0)
            break;
        got += std::size_t(read);
    }
    if (offset + got > limit)
        return failure(EFBIG);
    return std::nullopt;
}

void setReadAtForTests(ReadAt read)
{
    readAtForTests() = std::move(read);
}

void setBetweenLookAndOpenForTests(std::function<void()> run)
{
    betweenLookAndOpenForTests() = std::move(run);
}

void setSyncForTests(SyncFile sync)
{
    syncForTests() = std::move(sync);
}

std::size_t joinFields(char* bytes, std::size_t size, JoinState& joinState)
{
    // The joined text is written over the bytes already read: `out` never passes `in`.
    char* out = bytes;
    const char* in = bytes;
    const char* const end = bytes + size;
    unsigned state = unsigned(joinState);
    while (in < end) {
        if (state == Quoted) {
            // A saved game is one long quoted field: copied in one go up to its closing quote.
            const auto* close = static_cast<const char*>(std::memchr(in, Quote, std::size_t(end - in)));
            const char* const stop = close ? close : end;
            std::memmove(out, in, std::size_t(stop - in));
            out += stop - in;
            in = stop;
            if (close) {
                ++in;
                state = AfterQuotes;
            }
            continue;
        }
        const char* const stop = in + std::min(Block, std::size_t(end - in));
        const BlockKinds kinds = stop - in == Block ? kindsIn(in) : BlockKinds{true, true};
        if (!kinds.separators && (state == Unquoted || state == AfterQuotes)) {
            // Within a field: kept whole, or skipped whole after its closing quote.
            if (state == Unquoted) {
                std::memmove(out, in, Block);
                out += Block;
            }
            in = stop;
            continue;
        }
        if (!kinds.quotes) {
            // Fields without quotes: every byte but the separators, once past the closing
            // quote's field.
            if (state == AfterQuotes) {
                while (!isSeparator(*in))
                    ++in;
                ++in;
                state = FieldStart;
            }
            if (in < stop) {
                for (; in < stop; ++in) {
                    *out = *in;
                    out += KeptUnquoted[std::uint8_t(*in)];
                }
                state = isSeparator(in[-1]) ? FieldStart : Unquoted;
            }
            continue;
        }
        unsigned at = state * StateBits;
        for (; in < stop; ++in) {
            const unsigned step = (Steps[Kinds[std::uint8_t(*in)]] >> at) & 0xFF;
            *out = *in;
            out += step & KeptBit;
            at = step & ~KeptBit;
        }
        state = at / StateBits;
    }
    joinState = JoinState(state);
    return std::size_t(out - bytes);
}
