#include "savedgames/savedgamerecord.h"

#include "savedgames/textfile.h"

#include <charconv>

namespace {

constexpr std::string_view GameMarker = "Game:";
constexpr std::string_view TimeMarker = "Time=";
constexpr char TimeEnd = '%';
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

LoadedGame readSavedGameRecord(std::string_view joined)
{
    LoadedGame game;

    std::size_t from = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string_view label = cellLabel(n);
        const std::size_t at = joined.find(label, from);
        if (at == std::string_view::npos)
            continue;
        const std::size_t digitAt = at + label.size();
        const std::optional<char> digit = characterAt(joined, digitAt);
        if (digit && isDigit(*digit))
            game.solution[slot(n)] = static_cast<std::int16_t>(*digit - '0');
        from = digitAt + 1;
    }

    const std::size_t boardStart = joined.find(GameMarker);
    if (boardStart == std::string_view::npos || boardStart >= LastBoardStart)
        return game;

    for (int n = 1; n <= SquareCount; ++n) {
        const std::string_view label = cellLabel(n);
        const std::size_t at = joined.find(label, boardStart);
        if (at == std::string_view::npos)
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
    if (timeAt != std::string_view::npos && endAt != std::string_view::npos
        && endAt >= timeAt + TimeMarker.size()) {
        const std::size_t secondsAt = timeAt + TimeMarker.size();
        game.elapsedSeconds = readSeconds(joined.substr(secondsAt, endAt - secondsAt));
    }
    return game;
}

LoadedGame readSavedGameFile(std::string_view fileBytes)
{
    return readSavedGameRecord(joinFields(fileBytes));
}
