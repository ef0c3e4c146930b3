// The saved-game reader on any bytes. Besides never crashing or reading out of bounds, it must
// give what the plain searches give, however the file comes in pieces; what it gives back must
// be something a load can apply, and a save of that must read back the same.

#include "savedgames/savedgamerecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool writtenAsItIs(unsigned char c)
{
    return c >= ' ' && c <= '~' && c != '"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadedGame game = readSavedGameFile(bytes);
    require(game == readSavedGameFileByPlainSearches(bytes));
    // Pieces of 1 to 16 bytes cut labels, markers and quotes everywhere; which size, the input
    // says.
    const std::size_t pieceSize = size == 0 ? 1 : 1 + data[size - 1] % 16;
    require(readSavedGameFile(bytes, pieceSize) == game);

    SavedGameState state;
    LoadedGame expected;
    bool percentInSquares = false;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const std::optional<std::int16_t> digit = game.solution[i];
        require(!digit || (*digit >= 0 && *digit <= 9));
        state.solution(n) = digit.value_or(0);
        expected.solution[i] = state.solution(n);

        const LoadedSquare& square = game.squares[i];
        require(square.text.size() <= 1 && square.text != " ");
        state.squares[i].given = square.given;
        expected.squares[i].given = square.given;
        if (!square.text.empty()) {
            const auto c = static_cast<unsigned char>(square.text[0]);
            state.squares[i].text = std::u32string(1, char32_t(c));
            expected.squares[i].text.assign(1, writtenAsItIs(c) ? char(c) : '?');
            percentInSquares = percentInSquares || c == '%';
        }
    }
    state.elapsedSeconds = game.elapsedSeconds.value_or(0);
    // The time ends at the first "%" of the whole text, so one in a square hides it.
    if (!percentInSquares)
        expected.elapsedSeconds = state.elapsedSeconds;

    const std::string line = '"' + writeSavedGameRecord(state) + "\"\r\n";
    require(readSavedGameFile(line) == expected);
    return 0;
}
