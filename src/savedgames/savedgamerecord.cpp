#include "savedgames/savedgamerecord.h"

#include "savedgames/bytewords.h"
#include "savedgames/textfile.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr std::string_view GameMarker = "Game:";
constexpr std::string_view TimeMarker = "Time=";
constexpr char TimeEnd = '%';
constexpr char PlayerSquareMark = '/';
constexpr char GivenSquareMark = '\\';
constexpr char EmptyValue = ' ';
constexpr char Unwritable = '?';
constexpr std::size_t NotFound = std::string_view::npos;

std::size_t slot(int n)
{
    return static_cast<std::size_t>(n - 1);
}

// "1:" to "81:".
std::string cellLabel(int n)
{
    return std::to_string(n) + ':';
}

std::size_t labelLength(int n)
{
    return n < 10 ? 2 : 3;
}

// Printable ASCII but the double quote, which would end the line's quoted text early.
char recordCharacter(char32_t c)
{
    return c >= U' ' && c <= U'~' && c != U'"' ? static_cast<char>(c) : Unwritable;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ---- Searches, eight bytes at once -----------------------------------------------------------

// Calls visit(c) for every colon c in [from, to) of the text with a digit right before it, until
// it returns false: the places where a cell label may end. A run of colons or of digits is passed
// eight bytes at a time. The byte before `from` must be there.
template <class Visit>
void forEachColonAfterDigit(const char* text, std::size_t from, std::size_t to, Visit visit)
{
    std::size_t at = from;
    for (; at + WordSize <= to; at += WordSize) {
        Word ends = bytesOf(wordAt(text + at), ':') & digitsOf(wordAt(text + at - 1));
        for (; ends != 0; ends &= ends - 1) {
            if (!visit(at + firstMarked(ends)))
                return;
        }
    }
    for (; at < to; ++at) {
        if (text[at] == ':' && isDigit(text[at - 1]) && !visit(at))
            return;
    }
}

// Where `marker` first starts in [from, end) of the text, ending before `end`. Eight places are
// tried at once, by each character of the marker in turn, the first and the last first: no text,
// however like the marker, makes the search compare at every place.
std::size_t findIn(const char* text, std::size_t from, std::size_t end, std::string_view marker)
{
    const std::size_t last = marker.size() - 1;
    if (from >= end || end - from <= last)
        return NotFound;
    const std::size_t stop = end - last; // just after the last place to start
    std::size_t at = from;
    for (; at + WordSize <= stop; at += WordSize) {
        Word starts = bytesOf(wordAt(text + at), marker.front()) & bytesOf(wordAt(text + at + last), marker.back());
        for (std::size_t k = 1; k < last && starts != 0; ++k)
            starts &= bytesOf(wordAt(text + at + k), marker[k]);
        if (starts != 0)
            return at + firstMarked(starts);
    }
    for (; at < stop; ++at) {
        if (std::string_view(text + at, marker.size()) == marker)
            return at;
    }
    return NotFound;
}

// ---- Cell labels -----------------------------------------------------------------------------

// The cell labels that end at a colon: "td:" (10 to 81) and "d:" (1 to 9) before it, or 0.
struct LabelsAtColon {
    int twoDigits = 0;
    int oneDigit = 0;
};

LabelsAtColon labelsBefore(char tens, char ones)
{
    const int o = ones - '0';
    const int t = tens - '0';
    LabelsAtColon labels;
    if (o >= 1 && o <= 9)
        labels.oneDigit = o;
    if (t >= 1 && t <= 9 && o >= 0 && o <= 9 && t * 10 + o <= SquareCount)
        labels.twoDigits = t * 10 + o;
    return labels;
}

// The two bytes before a colon that follows a digit, as one number: any byte, and the digit.
constexpr std::size_t PairCount = 256 * 10;

std::size_t pairBefore(char tens, char ones)
{
    return std::size_t(std::uint8_t(tens)) * 10 + std::size_t(ones - '0');
}

// Cell labels by number; bit 0, no label, is never set.
using Labels = std::bitset<SquareCount + 1>;

// ---- The seconds -----------------------------------------------------------------------------

// The seconds between "Time=" and "%", as they come: an optional "-", then digits, from -32768
// to 32767. Past its leading zeros no such number is longer than five digits, so a text of
// millions of zeros or digits is passed as quickly as it comes.
class SecondsText {
public:
    void take(std::string_view text)
    {
        if (m_tooLong || text.empty())
            return;
        if (!m_seen) {
            m_seen = true;
            if (text.front() == '-') {
                m_kept += '-';
                text.remove_prefix(1);
            }
        }
        if (!m_significant) {
            const std::size_t before = text.size();
            while (text.size() >= WordSize && wordAt(text.data()) == EachByte * '0')
                text.remove_prefix(WordSize);
            while (!text.empty() && text.front() == '0')
                text.remove_prefix(1);
            m_zeros = m_zeros || text.size() < before;
            if (text.empty())
                return;
            // One of the zeros stands for them all.
            if (m_zeros)
                m_kept += '0';
            m_significant = true;
        }
        m_tooLong = m_kept.size() + text.size() > Longest;
        if (!m_tooLong)
            m_kept += text;
    }

    std::optional<std::int16_t> value() const
    {
        if (m_tooLong)
            return std::nullopt;
        const std::string text = !m_significant && m_zeros ? m_kept + '0' : m_kept;
        std::int16_t value = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }

private:
    // "-032768": a sign, one zero for the leading zeros, five digits.
    static constexpr std::size_t Longest = 7;
    std::string m_kept;
    bool m_seen = false;
    bool m_zeros = false;
    bool m_significant = false;
    bool m_tooLong = false;
};

// ---- The reader ------------------------------------------------------------------------------

// Where a file's bytes come from: the file, or bytes in memory.
using ReadBytes = std::function<FileFailure(std::size_t offset, char* into, std::size_t size, std::size_t& got)>;

// The joined text is taken in chunks, one chunk of the file's bytes at a time, each joined in
// place right after the last bytes of the text before it. A chunk looks at the places of its
// window, which ends a few bytes before the chunk does: a cell label's value and mark, and a
// marker, that start in the window are in the chunk, and so are the digits before a colon.
constexpr std::size_t Ahead = 4;  // a window ends this far before the text at hand
constexpr std::size_t Behind = 2; // and the cell label of its first colon may start this far before it
constexpr std::size_t Kept = Ahead + Behind;
// Room before a chunk's bytes: the bytes kept, and one before the text's first.
constexpr std::size_t Front = Kept + 1;

// What it takes to read a chunk again, and which labels its window holds.
struct Chunk {
    std::size_t offset = 0; // of its bytes in the file
    std::size_t size = 0;   // of its bytes
    JoinState joinState = JoinState::FieldStart;
    std::array<char, Kept> kept{}; // the joined text's last bytes before the chunk's own
    std::size_t keptSize = 0;
    std::size_t windowStart = 0;
    std::size_t windowEnd = 0;
    Labels labels; // every cell label whose colon is in the window
};

class Reader {
public:
    Reader(ReadBytes read, std::size_t chunkSize)
        : m_read(std::move(read))
        , m_chunkSize(std::max<std::size_t>(chunkSize, 1))
        , m_buffer(Front + m_chunkSize)
    {
        m_board.fill(NotFound);
    }

    // One walk over the whole file: the markers, the seconds, the board's cell labels from the
    // board start, and which labels each chunk holds.
    [[nodiscard]] FileFailure walk()
    {
        Chunk chunk;
        JoinState joinState = JoinState::FieldStart;
        for (;;) {
            chunk.offset += chunk.size;
            chunk.joinState = joinState;
            std::size_t got = 0;
            if (FileFailure failed = m_read(chunk.offset, m_buffer.data() + Front, m_chunkSize, got))
                return failed;
            chunk.size = got;
            const std::size_t added = joinFields(m_buffer.data() + Front, got, joinState);
            const bool last = got < m_chunkSize;
            const std::size_t start = m_textEnd - chunk.keptSize;
            const std::size_t end = m_textEnd + added;
            chunk.windowStart = chunk.windowEnd;
            chunk.windowEnd = last ? end : std::max(chunk.windowStart, end - std::min(end, Ahead));
            chunk.labels.reset();
            show(chunk, start, end);
            survey(chunk);
            m_chunks.push_back(chunk);
            if (last)
                return std::nullopt;
            // What the next chunk keeps: from just before its window on.
            const std::size_t from = chunk.windowEnd - std::min(chunk.windowEnd, Behind);
            chunk.keptSize = end - from;
            std::copy_n(m_text + (from - m_textStart), chunk.keptSize, chunk.kept.begin());
        }
    }

    // The solution's cell labels one after the other, each searched from just after the digit
    // of the one before, in the chunks that hold it.
    [[nodiscard]] FileFailure findSolution()
    {
        std::size_t from = 0;
        for (int n = 1; n <= SquareCount; ++n) {
            std::size_t at = NotFound;
            if (FileFailure failed = findLabel(n, from, at))
                return failed;
            if (at == NotFound)
                continue;
            const std::size_t digitAt = at + labelLength(n);
            if (const std::optional<char> digit = characterAt(digitAt); digit && isDigit(*digit))
                m_game.solution[slot(n)] = static_cast<std::int16_t>(*digit - '0');
            from = digitAt + 1;
        }
        return std::nullopt;
    }

    LoadedGame result()
    {
        if (m_timeAt != NotFound && m_endAt != NotFound && m_endAt >= m_timeAt + TimeMarker.size())
            m_game.elapsedSeconds = m_seconds.value();
        return m_game;
    }

private:
    // Puts the bytes the chunk keeps right before its joined bytes: the text at hand.
    void show(const Chunk& chunk, std::size_t start, std::size_t end)
    {
        char* const joined = m_buffer.data() + Front;
        std::copy_n(chunk.kept.begin(), chunk.keptSize, joined - chunk.keptSize);
        // Before the first byte of the text, a byte that is no digit.
        if (start == 0)
            *(joined - chunk.keptSize - 1) = '\0';
        m_text = joined - chunk.keptSize;
        m_textStart = start;
        m_textEnd = end;
    }

    // Where a place of the joined text is in the text at hand.
    std::size_t inText(std::size_t at) const { return at - m_textStart; }

    // The character at a place of the text at hand, if the joined text reaches so far.
    std::optional<char> characterAt(std::size_t at) const
    {
        if (at >= m_textEnd)
            return std::nullopt;
        return m_text[inText(at)];
    }

    // Where `marker` first starts at or after `from`, ending before `end`.
    std::size_t findMarker(std::string_view marker, std::size_t from, std::size_t end) const
    {
        if (from >= end)
            return NotFound;
        const std::size_t found = findIn(m_text, inText(from), inText(end), marker);
        return found == NotFound ? NotFound : m_textStart + found;
    }

    // Calls visit(colon, tens, ones) for every colon of the text at hand in [from, to) after a
    // digit, with the two bytes before it, until it returns false.
    template <class Visit>
    void forEachColon(std::size_t from, std::size_t to, Visit visit) const
    {
        if (from >= to)
            return;
        const char* const text = m_text;
        const std::size_t start = m_textStart;
        forEachColonAfterDigit(text, inText(std::max<std::size_t>(from, 1)), inText(to), [&](std::size_t colon) {
            const char* const at = text + colon;
            return visit(start + colon, at[-2], at[-1]);
        });
    }

    void survey(Chunk& chunk)
    {
        const std::size_t start = chunk.windowStart;
        const std::size_t end = chunk.windowEnd;
        // Only a first "Game:" that starts early enough makes a board: no later one counts.
        if (m_boardStart == NotFound && start < LastBoardStart) {
            m_boardStart = findMarker(GameMarker, start, std::min(m_textEnd, LastBoardStart - 1 + GameMarker.size()));
            if (m_boardStart != NotFound) {
                for (int n = 1; n <= SquareCount; ++n)
                    wantOnBoard(n, true);
            }
        }
        if (m_endAt == NotFound && start < end) {
            if (const void* found = std::memchr(m_text + inText(start), TimeEnd, end - start))
                m_endAt = m_textStart + std::size_t(static_cast<const char*>(found) - m_text);
        }
        // A "Time=" that does not end before the first "%" starts no seconds: none is searched
        // beyond it.
        if (m_boardStart != NotFound && m_timeAt == NotFound)
            m_timeAt = findMarker(TimeMarker, std::max(start, m_boardStart), std::min(m_textEnd, m_endAt));
        if (m_timeAt != NotFound) {
            const std::size_t from = std::max(start, m_timeAt + TimeMarker.size());
            const std::size_t to = std::min(end, m_endAt);
            if (from < to)
                m_seconds.take(std::string_view(m_text + inText(from), to - from));
        }

        // The two bytes before a colon are looked at once in each chunk, unless a board label
        // that they end is still to be found: a text of millions of labels costs a look-up each.
        const std::uint32_t stamp = std::uint32_t(m_chunks.size() + 1);
        forEachColon(start, end, [&](std::size_t colon, char tens, char ones) {
            const std::size_t pair = pairBefore(tens, ones);
            if (m_seenInChunk[pair] != stamp)
                notePair(chunk, colon, tens, ones, stamp);
            return true;
        });
        chunk.labels.reset(0);
    }

    // The first time in the chunk that a colon follows these two bytes, and every time while a
    // board label that they end is still to be found.
    [[gnu::noinline]] void notePair(Chunk& chunk, std::size_t colon, char tens, char ones, std::uint32_t stamp)
    {
        const std::size_t pair = pairBefore(tens, ones);
        const LabelsAtColon labels = labelsBefore(tens, ones);
        chunk.labels.set(std::size_t(labels.twoDigits)).set(std::size_t(labels.oneDigit));
        if (m_boardWanted[pair]) {
            // The longer label starts first.
            if (labels.twoDigits)
                findOnBoard(labels.twoDigits, colon - 2);
            if (labels.oneDigit)
                findOnBoard(labels.oneDigit, colon - 1);
        }
        if (!m_boardWanted[pair])
            m_seenInChunk[pair] = stamp;
    }

    void findOnBoard(int n, std::size_t at)
    {
        if (m_board[std::size_t(n)] != NotFound || at < m_boardStart)
            return;
        m_board[std::size_t(n)] = at;
        wantOnBoard(n, false);
        LoadedSquare& square = m_game.squares[slot(n)];
        const std::size_t valueAt = at + labelLength(n);
        const std::optional<char> value = characterAt(valueAt);
        if (value && *value != EmptyValue)
            square.text.assign(1, *value);
        square.given = characterAt(valueAt + 1) != PlayerSquareMark;
    }

    // The pairs of bytes that a label ends with: its own two digits, or any byte and its digit.
    void wantOnBoard(int n, bool wanted)
    {
        m_boardWants[std::size_t(n)] = wanted;
        const auto update = [this](char tens, char ones) {
            const LabelsAtColon labels = labelsBefore(tens, ones);
            m_boardWanted[pairBefore(tens, ones)] =
                m_boardWants[std::size_t(labels.twoDigits)] || m_boardWants[std::size_t(labels.oneDigit)];
        };
        if (n >= 10) {
            update(char('0' + n / 10), char('0' + n % 10));
            return;
        }
        for (int tens = 0; tens < 256; ++tens)
            update(char(tens), char('0' + n));
    }

    // Where label n first starts at or after `from`; NotFound where it doesn't.
    [[nodiscard]] FileFailure findLabel(int n, std::size_t from, std::size_t& at)
    {
        at = NotFound;
        // Its colon comes after `from`: in the window of the first chunk that ends beyond it, or
        // of a later one.
        auto chunk = std::upper_bound(m_chunks.begin(), m_chunks.end(), from,
                                      [](std::size_t place, const Chunk& p) { return place < p.windowEnd; });
        for (; chunk != m_chunks.end() && at == NotFound; ++chunk) {
            if (!chunk->labels.test(std::size_t(n)))
                continue;
            if (FileFailure failed = load(*chunk))
                return failed;
            forEachColon(std::max(chunk->windowStart, from + 1), chunk->windowEnd,
                         [&](std::size_t colon, char tens, char ones) {
                             const LabelsAtColon labels = labelsBefore(tens, ones);
                             if (labels.twoDigits == n && colon - 2 >= from)
                                 at = colon - 2;
                             else if (labels.oneDigit == n)
                                 at = colon - 1;
                             return at == NotFound;
                         });
        }
        return std::nullopt;
    }

    // Reads a chunk again, as the walk read it; a chunk that reads otherwise now is of another
    // version of the file.
    [[nodiscard]] FileFailure load(const Chunk& chunk)
    {
        if (m_loaded == &chunk)
            return std::nullopt;
        m_loaded = nullptr;
        std::size_t got = 0;
        if (FileFailure failed = m_read(chunk.offset, m_buffer.data() + Front, chunk.size, got))
            return failed;
        if (got != chunk.size)
            return std::string(ChangedWhileRead);
        JoinState joinState = chunk.joinState;
        const std::size_t added = joinFields(m_buffer.data() + Front, got, joinState);
        const std::size_t start = chunk.windowStart - std::min(chunk.windowStart, Behind);
        if (start + chunk.keptSize + added < chunk.windowEnd)
            return std::string(ChangedWhileRead);
        show(chunk, start, start + chunk.keptSize + added);
        m_loaded = &chunk;
        return std::nullopt;
    }

    ReadBytes m_read;
    std::size_t m_chunkSize;
    std::vector<char> m_buffer;
    // The text at hand: the places from m_textStart to m_textEnd of the joined text, at m_text.
    const char* m_text = nullptr;
    std::size_t m_textStart = 0;
    std::size_t m_textEnd = 0;
    std::vector<Chunk> m_chunks;
    const Chunk* m_loaded = nullptr;

    std::size_t m_boardStart = NotFound;
    std::size_t m_timeAt = NotFound;
    std::size_t m_endAt = NotFound;
    SecondsText m_seconds;
    std::array<std::size_t, SquareCount + 1> m_board{};
    std::array<bool, SquareCount + 1> m_boardWants{};
    std::array<bool, PairCount> m_boardWanted{};
    std::array<std::uint32_t, PairCount> m_seenInChunk{};

    LoadedGame m_game;
};

[[nodiscard]] FileFailure readSavedGame(ReadBytes read, std::size_t chunkSize, LoadedGame& game)
{
    Reader reader(std::move(read), chunkSize);
    if (FileFailure failed = reader.walk())
        return failed;
    if (FileFailure failed = reader.findSolution())
        return failed;
    game = reader.result();
    return std::nullopt;
}

} // namespace

std::string writeSavedGameRecord(const SavedGameState& state)
{
    std::string record;
    for (int n = 1; n <= SquareCount; ++n) {
        record += cellLabel(n);
        record += std::to_string(state.solution(n));
    }
    record += GameMarker;
    for (int n = 1; n <= SquareCount; ++n) {
        const SavedSquare& square = state.squares[slot(n)];
        record += cellLabel(n);
        if (square.text.empty())
            record += EmptyValue;
        for (char32_t c : square.text)
            record += recordCharacter(c);
        record += square.given ? GivenSquareMark : PlayerSquareMark;
    }
    record += TimeMarker;
    record += std::to_string(state.elapsedSeconds);
    record += TimeEnd;
    return record;
}

FileFailure loadSavedGameFile(const std::filesystem::path& path, std::size_t limit, LoadedGame& game)
{
    InputFile file;
    if (FileFailure failed = file.open(path))
        return failed;
    const int descriptor = file.descriptor();
    FileVersion version;
    if (FileFailure failed = version.note(descriptor))
        return failed;
    LoadedGame loaded;
    const auto read = [&](std::size_t offset, char* into, std::size_t size, std::size_t& got) {
        return readChunk(descriptor, limit, offset, into, size, got);
    };
    if (FileFailure failed = readSavedGame(read, ReadChunkSize, loaded))
        return failed;
    if (FileFailure failed = version.unchanged(descriptor))
        return failed;
    game = loaded;
    return std::nullopt;
}

LoadedGame readSavedGameFile(std::string_view fileBytes, std::size_t chunkSize)
{
    LoadedGame game;
    const FileFailure failed = readSavedGame(
        [&](std::size_t offset, char* into, std::size_t size, std::size_t& got) -> FileFailure {
            got = std::min(size, fileBytes.size() - std::min(offset, fileBytes.size()));
            std::copy_n(fileBytes.data() + offset, got, into);
            return std::nullopt;
        },
        chunkSize, game);
    (void)failed; // bytes in memory can't fail
    return game;
}
