// The saved-game reader on any bytes. Besides never crashing or reading out of bounds, it must
// give what the plain searches give, however the file comes in chunks, and join the fields as
// they are joined byte by byte; the file read through reads of any size must come whole, or be
// refused as too large; what it gives back must be something a load can apply, and a save of
// that must read back the same.

#include "plainsearches.h"

#include "savedgames/savedgamerecord.h"
#include "savedgames/textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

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

// The fields joined in place, the bytes cut into chunks of `chunkSize`.
std::string joinedInChunks(std::string_view bytes, std::size_t chunkSize)
{
    std::string joined;
    JoinState state = JoinState::FieldStart;
    for (std::size_t at = 0; at < bytes.size(); at += chunkSize) {
        std::string chunk(bytes.substr(at, chunkSize));
        joined.append(chunk, 0, joinFields(chunk.data(), chunk.size(), state));
    }
    return joined;
}

// The bytes read chunk after chunk as a load reads them, through reads that hand out no more than
// `readSize` bytes each, with a limit just under, at or just over their size: read whole, or
// refused as too large. The reads copy from memory: a system call for each would take most of
// the target's time.
void readsWholeOrTooLarge(std::string_view bytes, std::size_t chunkSize, std::size_t readSize, std::size_t limit)
{
    setReadAtForTests([&](int, char* into, std::size_t size, off_t offset) -> ssize_t {
        const std::size_t at = std::min(std::size_t(offset), bytes.size());
        const std::size_t count = std::min({size, readSize, bytes.size() - at});
        std::memcpy(into, bytes.data() + at, count);
        return ssize_t(count);
    });
    std::string read;
    std::string chunk(chunkSize, '\0');
    FileFailure failed;
    for (std::size_t got = chunkSize; got == chunkSize && !failed;) {
        failed = readChunk(-1, limit, read.size(), chunk.data(), chunkSize, got);
        read.append(chunk, 0, got);
    }
    setReadAtForTests({});
    if (bytes.size() > limit)
        require(failed && read.size() <= limit + 1);
    else
        require(!failed && read == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LoadedGame game = readSavedGameFile(bytes);
    require(game == readSavedGameFileByPlainSearches(bytes));
    // Chunks of 1 to 16 bytes cut labels, markers and quotes everywhere, and reads of 1 to 16
    // bytes cut the chunks; which sizes, and which limit, the input says.
    const unsigned last = size == 0 ? 0 : data[size - 1];
    const std::size_t chunkSize = 1 + last % 16;
    require(readSavedGameFile(bytes, chunkSize) == game);
    require(joinedInChunks(bytes, chunkSize) == joinFieldsPlainly(bytes));
    const std::size_t limit = size + (last / 16) % 3;
    readsWholeOrTooLarge(bytes, chunkSize, 1 + (last / 48) % 16, limit == 0 ? 0 : limit - 1);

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
