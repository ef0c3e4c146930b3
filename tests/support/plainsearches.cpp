/*
 * Reads a saved game by plain searches, as a reference that tests hold against another reader. The
 * file's fields are first joined, with separators and quote marks dropped. The joined text is then
 * searched for solution labels, the "Game:" marker, board labels and the time. The only state the
 * three searches share is the marker's place.
 */
#include "plainsearches.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view GameMarker = "Game:";
constexpr std::string_view TimeMarker = "Time=";
constexpr std::string_view TimeEnd = "%";
constexpr char PlayerSquareMark = '/';
constexpr char EmptyValue = ' ';
constexpr std::size_t NotFound = std::string_view::npos;

std::size_t slot(int n)
{
    // Squares count from 1 and slots from 0, so square 1 is slot 0.
    return static_cast<std::size_t>(n - 1);
}

std::string cellLabel(int n)
{
    return std::to_string(n) + ':';
}

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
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
    // An empty text fails, and so does one beyond the 16-bit range: "40000" gives nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

LoadedGame readRecordByPlainSearches(std::string_view joined)
{
    LoadedGame game;

    // Each solution label is sought after the previous digit, so labels count only in order. A
    // missing label leaves `from` where it was.
    std::size_t from = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string label = cellLabel(n);
        // A plain find also matches inside longer labels: "1:" is found at index 1 of "11:5".
        const std::size_t at = joined.find(label, from);
        if (at == NotFound)
            continue;
        const std::size_t digitAt = at + label.size();
        const std::optional<char> digit = characterAt(joined, digitAt);
        if (digit && *digit >= '0' && *digit <= '9')
            game.solution[slot(n)] = static_cast<std::int16_t>(*digit - '0');
        from = digitAt + 1;
    }

    const std::size_t boardStart = joined.find(GameMarker);
    // Without the marker, or with it too late, the board and the time stay unread.
    if (boardStart == NotFound || boardStart >= LastBoardStart)
        return game;

    for (int n = 1; n <= SquareCount; ++n) {
        const std::string label = cellLabel(n);
        // Each board label is sought from the marker, not after the one before.
        const std::size_t at = joined.find(label, boardStart);
        if (at == NotFound)
            continue;
        LoadedSquare& square = game.squares[slot(n)];
        const std::size_t valueAt = at + label.size();
        const std::optional<char> value = characterAt(joined, valueAt);
        if (value && *value != EmptyValue)
            square.text.assign(1, *value);
        // A value at the very end has nothing after it, so its square counts as given.
        square.given = characterAt(joined, valueAt + 1) != PlayerSquareMark;
    }

    const std::size_t timeAt = joined.find(TimeMarker, boardStart);
    // This end mark is sought from the text's start, so a "%" before the time marker fails the
    // check below.
    const std::size_t endAt = joined.find(TimeEnd);
    if (timeAt != NotFound && endAt != NotFound && endAt >= timeAt + TimeMarker.size()) {
        const std::size_t secondsAt = timeAt + TimeMarker.size();
        game.elapsedSeconds = readSeconds(joined.substr(secondsAt, endAt - secondsAt));
    }
    return game;
}

} // namespace

std::string joinFieldsPlainly(std::string_view bytes)
{
    enum class State { FieldStart, Unquoted, Quoted, AfterQuotes };
    State state = State::FieldStart;
    std::string joined;
    for (const char c : bytes) {
        switch (state) {
        case State::FieldStart:
            if (c == '"')
                state = State::Quoted;
            else if (!isSeparator(c)) {
                joined += c;
                state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (isSeparator(c))
                state = State::FieldStart;
            else
                joined += c;
            break;
        case State::Quoted:
            if (c == '"')
                state = State::AfterQuotes;
            else
                joined += c;
            break;
        // Everything up to the next separator is dropped here, so the field "a""b" joins as "a".
        case State::AfterQuotes:
            if (isSeparator(c))
                state = State::FieldStart;
            break;
        }
    }
    return joined;
}

LoadedGame readSavedGameFileByPlainSearches(std::string_view fileBytes)
{
    return readRecordByPlainSearches(joinFieldsPlainly(fileBytes));
}
