#include "savedgames/savedgamerecord.h"

#include "savedgames/textfile.h"

#include <algorithm>
#include <charconv>
#include <cstring> // memchr, and memmem of the GNU C library
#include <functional>
#include <vector>

namespace {

constexpr std::string_view GameMarker = "Game:";
constexpr std::string_view TimeMarker = "Time=";
constexpr std::string_view TimeEnd = "%";
constexpr char PlayerSquareMark = '/';
constexpr char GivenSquareMark = '\\';
constexpr char EmptyValue = ' ';
constexpr char Unwritable = '?';

std::size_t slot(int n)
{
    return static_cast<std::size_t>(n - 1);
}

// "1:" to "81:", made once: a load searches for each of them twice.
std::string_view cellLabel(int n)
{
    static const std::array<std::string, SquareCount> labels = [] {
        std::array<std::string, SquareCount> made;
        for (int k = 1; k <= SquareCount; ++k)
            made[slot(k)] = std::to_string(k) + ':';
        return made;
    }();
    return labels[slot(n)];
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

// The character at `at`, if the text reaches that far.
std::optional<char> characterAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return std::nullopt;
    return text[at];
}

// The whole of text as a 16-bit signed decimal number: an optional "-", then digits.
std::optional<std::int16_t> readSeconds(std::string_view text)
{
    std::int16_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

constexpr std::size_t NotFound = std::string_view::npos;

// ---- The plain searches -------------------------------------------------------------------

LoadedGame readRecordByPlainSearches(std::string_view joined)
{
    LoadedGame game;

    std::size_t from = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string_view label = cellLabel(n);
        const std::size_t at = joined.find(label, from);
        if (at == NotFound)
            continue;
        const std::size_t digitAt = at + label.size();
        const std::optional<char> digit = characterAt(joined, digitAt);
        if (digit && isDigit(*digit))
            game.solution[slot(n)] = static_cast<std::int16_t>(*digit - '0');
        from = digitAt + 1;
    }

    const std::size_t boardStart = joined.find(GameMarker);
    if (boardStart == NotFound || boardStart >= LastBoardStart)
        return game;

    for (int n = 1; n <= SquareCount; ++n) {
        const std::string_view label = cellLabel(n);
        const std::size_t at = joined.find(label, boardStart);
        if (at == NotFound)
            continue;
        LoadedSquare& square = game.squares[slot(n)];
        const std::size_t valueAt = at + label.size();
        const std::optional<char> value = characterAt(joined, valueAt);
        if (value && *value != EmptyValue)
            square.text.assign(1, *value);
        square.given = characterAt(joined, valueAt + 1) != PlayerSquareMark;
    }

    const std::size_t timeAt = joined.find(TimeMarker, boardStart);
    const std::size_t endAt = joined.find(TimeEnd);
    if (timeAt != NotFound && endAt != NotFound && endAt >= timeAt + TimeMarker.size()) {
        const std::size_t secondsAt = timeAt + TimeMarker.size();
        game.elapsedSeconds = readSeconds(joined.substr(secondsAt, endAt - secondsAt));
    }
    return game;
}

// ---- The same in two walks over the joined text -------------------------------------------

// The last characters of the joined text before the piece at hand: enough for the longest
// marker to begin there and end in the piece.
class Tail {
public:
    static constexpr std::size_t Capacity = 4;

    // Its last `count` characters, or all it has.
    std::string_view last(std::size_t count) const
    {
        count = std::min(count, m_size);
        return {m_chars.data() + m_size - count, count};
    }
    // The character `back` places before the piece, if the text reaches back so far.
    std::optional<char> before(std::size_t back) const
    {
        if (back == 0 || back > m_size)
            return std::nullopt;
        return m_chars[m_size - back];
    }
    void follow(std::string_view piece)
    {
        std::array<char, 2 * Capacity> joined{};
        const std::string_view old = last(Capacity);
        const std::string_view added = piece.substr(piece.size() - std::min(piece.size(), Capacity));
        std::copy(old.begin(), old.end(), joined.begin());
        std::copy(added.begin(), added.end(), joined.begin() + std::ptrdiff_t(old.size()));
        const std::size_t total = old.size() + added.size();
        m_size = std::min(total, Capacity);
        std::copy_n(joined.begin() + std::ptrdiff_t(total - m_size), m_size, m_chars.begin());
    }

private:
    std::array<char, Capacity> m_chars{};
    std::size_t m_size = 0;
};

// One piece of the joined text, where it starts in the whole, and what came before it.
struct Piece {
    std::string_view text;
    std::size_t start = 0;
    const Tail& tail;

    std::size_t end() const { return start + text.size(); }
    // The character `back` places before index i of the piece, if there is one.
    std::optional<char> before(std::size_t i, std::size_t back) const
    {
        return i >= back ? std::optional<char>(text[i - back]) : tail.before(back - i);
    }
};

// Calls visit(n, position) for every cell label that ends in the piece, in the order of their
// colons, until it returns false. "11:" holds "1:" as well: both are visited.
template <class Visit>
void forEachLabel(const Piece& piece, Visit visit)
{
    const char* const text = piece.text.data();
    const std::size_t size = piece.text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto* colon = static_cast<const char*>(std::memchr(text + i, ':', size - i));
        if (!colon)
            return;
        i = std::size_t(colon - text);
        const std::optional<char> ones = piece.before(i, 1);
        if (!ones || !isDigit(*ones)) {
            // A colon after a colon ends no label: a run of them is passed in one go.
            while (i + 1 < size && text[i + 1] == ':')
                ++i;
            continue;
        }
        const std::size_t at = piece.start + i;
        const std::optional<char> tens = piece.before(i, 2);
        if (tens && *tens >= '1' && *tens <= '9') {
            const int number = (*tens - '0') * 10 + (*ones - '0');
            if (number <= SquareCount && !visit(number, at - 2))
                return;
        }
        if (*ones != '0' && !visit(*ones - '0', at - 1))
            return;
    }
}

// Where `marker` first begins at or after `from`, among the places where it ends in the piece.
std::size_t findMarker(const Piece& piece, std::string_view marker, std::size_t from)
{
    const std::string_view tail = piece.tail.last(marker.size() - 1);
    if (!tail.empty()) {
        std::array<char, 2 * Tail::Capacity> window{};
        const std::string_view head = piece.text.substr(0, marker.size() - 1);
        std::copy(tail.begin(), tail.end(), window.begin());
        std::copy(head.begin(), head.end(), window.begin() + std::ptrdiff_t(tail.size()));
        const std::string_view across(window.data(), tail.size() + head.size());
        for (std::size_t i = 0; i < tail.size(); ++i) {
            const std::size_t at = piece.start - tail.size() + i;
            if (at >= from && across.substr(i, marker.size()) == marker)
                return at;
        }
    }
    const std::size_t skip = from > piece.start ? from - piece.start : 0;
    if (skip >= piece.text.size())
        return NotFound;
    // A plain search would compare at every place where the marker's first character stands.
    const void* found = ::memmem(piece.text.data() + skip, piece.text.size() - skip, marker.data(), marker.size());
    return found ? piece.start + std::size_t(static_cast<const char*>(found) - piece.text.data()) : NotFound;
}

// Characters wanted at places the walk has not reached yet.
class Wanted {
public:
    void add(std::size_t at, std::optional<char>& into) { m_wants.push_back({at, &into}); }
    void clear() { m_wants.clear(); }
    bool empty() const { return m_wants.empty(); }

    void fill(const Piece& piece)
    {
        for (std::size_t k = 0; k < m_wants.size();) {
            const auto [at, into] = m_wants[k];
            if (at >= piece.end()) {
                ++k;
                continue;
            }
            if (at >= piece.start)
                *into = piece.text[at - piece.start];
            m_wants[k] = m_wants.back();
            m_wants.pop_back();
        }
    }

private:
    std::vector<std::pair<std::size_t, std::optional<char>*>> m_wants;
};

// The text of the seconds as it comes, kept short: past its leading zeros, a number of 16 bits
// is no longer than "-032768", so a longer text is none.
class SecondsText {
public:
    void take(std::string_view text)
    {
        for (const char c : text) {
            if (m_tooLong)
                return;
            const bool first = !m_seen;
            m_seen = true;
            if (first && c == '-') {
                m_kept += c;
            } else if (!m_significant && c == '0') {
                m_zeros = true;
            } else {
                if (!m_significant && m_zeros)
                    m_kept += '0';
                m_significant = true;
                m_kept += c;
                m_tooLong = m_kept.size() > Longest;
            }
        }
    }

    std::optional<std::int16_t> value() const
    {
        if (m_tooLong)
            return std::nullopt;
        return readSeconds(!m_significant && m_zeros ? m_kept + '0' : m_kept);
    }

private:
    static constexpr std::size_t Longest = 7;
    std::string m_kept;
    bool m_seen = false;
    bool m_zeros = false;
    bool m_significant = false;
    bool m_tooLong = false;
};

// A file as a walk that hands out its bytes in pieces, from the first, each time it is called.
using FileWalk = std::function<FileFailure(const BytePieces&)>;

// Walks through the joined text of the file's fields, piece by piece; visit returns false to
// stop.
template <class Visit>
FileFailure walkJoined(const FileWalk& walk, Visit visit)
{
    FieldJoiner joiner;
    std::string joined;
    Tail tail;
    std::size_t start = 0;
    return walk([&](std::string_view bytes) {
        joined.clear();
        joiner.join(bytes, joined);
        if (joined.empty())
            return true;
        const bool more = visit(Piece{joined, start, tail});
        tail.follow(joined);
        start += joined.size();
        return more;
    });
}

class WalkingReader {
public:
    WalkingReader() { m_last.fill(NotFound); }

    // The first walk: the markers, the board and the seconds, and where each cell label occurs
    // last.
    void survey(const Piece& piece)
    {
        // Only a first "Game:" that starts early enough makes a board: no later one counts.
        if (m_boardStart == NotFound && piece.start < LastBoardStart + GameMarker.size())
            m_boardStart = findMarker(piece, GameMarker, 0);
        if (hasBoard() && m_timeAt == NotFound)
            m_timeAt = findMarker(piece, TimeMarker, m_boardStart);
        if (m_endAt == NotFound)
            m_endAt = findMarker(piece, TimeEnd, 0);

        forEachLabel(piece, [this](int n, std::size_t at) {
            m_last[slot(n)] = at;
            if (hasBoard() && at >= m_boardStart && !m_onBoard[slot(n)]) {
                m_onBoard[slot(n)] = true;
                const std::size_t valueAt = at + cellLabel(n).size();
                m_wanted.add(valueAt, m_values[slot(n)]);
                m_wanted.add(valueAt + 1, m_marks[slot(n)]);
            }
            return true;
        });
        m_wanted.fill(piece);

        if (m_timeAt != NotFound) {
            const std::size_t from = std::max(m_timeAt + TimeMarker.size(), piece.start);
            const std::size_t to = std::min(m_endAt, piece.end());
            if (from < to)
                m_seconds.take(piece.text.substr(from - piece.start, to - from));
        }
    }

    // Before the second walk: whether any solution cell label is left to find.
    bool startSolution()
    {
        m_wanted.clear();
        m_next = 1;
        m_from = 0;
        skipAbsentLabels();
        return m_next <= SquareCount;
    }

    // The second walk; false once nothing more is wanted from it.
    bool readSolution(const Piece& piece)
    {
        forEachLabel(piece, [this](int n, std::size_t at) {
            if (n != m_next || at < m_from)
                return true;
            const std::size_t digitAt = at + cellLabel(n).size();
            m_wanted.add(digitAt, m_digits[slot(n)]);
            m_from = digitAt + 1;
            ++m_next;
            skipAbsentLabels();
            return m_next <= SquareCount;
        });
        m_wanted.fill(piece);
        return m_next <= SquareCount || !m_wanted.empty();
    }

    LoadedGame result() const
    {
        LoadedGame game;
        for (int n = 1; n <= SquareCount; ++n) {
            const std::optional<char> digit = m_digits[slot(n)];
            if (digit && isDigit(*digit))
                game.solution[slot(n)] = static_cast<std::int16_t>(*digit - '0');
        }
        if (!hasBoard())
            return game;
        for (int n = 1; n <= SquareCount; ++n) {
            if (!m_onBoard[slot(n)])
                continue;
            LoadedSquare& square = game.squares[slot(n)];
            const std::optional<char> value = m_values[slot(n)];
            if (value && *value != EmptyValue)
                square.text.assign(1, *value);
            square.given = m_marks[slot(n)] != PlayerSquareMark;
        }
        if (m_timeAt != NotFound && m_endAt != NotFound && m_endAt >= m_timeAt + TimeMarker.size())
            game.elapsedSeconds = m_seconds.value();
        return game;
    }

private:
    bool hasBoard() const { return m_boardStart < LastBoardStart; }

    // A label that occurs last before the search's start is not found: the search for the next
    // one starts at the same place.
    void skipAbsentLabels()
    {
        while (m_next <= SquareCount && (m_last[slot(m_next)] == NotFound || m_last[slot(m_next)] < m_from))
            ++m_next;
    }

    std::array<std::size_t, SquareCount> m_last{};
    std::size_t m_boardStart = NotFound;
    std::size_t m_timeAt = NotFound;
    std::size_t m_endAt = NotFound;
    std::array<bool, SquareCount> m_onBoard{};
    std::array<std::optional<char>, SquareCount> m_values{};
    std::array<std::optional<char>, SquareCount> m_marks{};
    SecondsText m_seconds;

    int m_next = 1;
    std::size_t m_from = 0;
    std::array<std::optional<char>, SquareCount> m_digits{};

    Wanted m_wanted;
};

FileFailure readSavedGame(const FileWalk& walk, LoadedGame& game)
{
    WalkingReader reader;
    if (FileFailure failed = walkJoined(walk, [&](const Piece& piece) {
            reader.survey(piece);
            return true;
        }))
        return failed;
    if (reader.startSolution()) {
        if (FileFailure failed = walkJoined(walk, [&](const Piece& piece) { return reader.readSolution(piece); }))
            return failed;
    }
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
    return readSavedGame([&](const BytePieces& piece) { return walkFile(file.descriptor(), limit, piece); }, game);
}

LoadedGame readSavedGameFile(std::string_view fileBytes, std::size_t pieceSize)
{
    LoadedGame game;
    const FileFailure failed = readSavedGame(
        [&](const BytePieces& piece) -> FileFailure {
            const std::size_t size = std::max<std::size_t>(pieceSize, 1);
            for (std::size_t at = 0; at < fileBytes.size(); at += size) {
                if (!piece(fileBytes.substr(at, size)))
                    break;
            }
            return std::nullopt;
        },
        game);
    (void)failed; // bytes in memory can't fail
    return game;
}

LoadedGame readSavedGameFileByPlainSearches(std::string_view fileBytes)
{
    return readRecordByPlainSearches(joinFields(fileBytes));
}
