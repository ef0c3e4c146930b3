#pragma once
// The saved-game record: one line of text per saved game, written from the board, the solution
// and the clock, and read back from the first record of a file. Plain C++, so that the reader
// can be fuzzed on its own.
//
// A record, between the line's double quotes:
//   1:d2:d...81:d  Game:  1:vm2:vm...81:vm  Time=s%
// d a solution digit, v a square's value (one blank for an empty square), m "/" for a player
// square and "\" for a given one, s the seconds in decimal.

#include "common/solution.h"
#include "savedgames/textfile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a save writes of one square.
struct SavedSquare {
    std::u32string text; // the input box's text, as the player sees it
    bool given = true;   // a disabled input box
};

struct SavedGameState {
    Solution solution;
    std::array<SavedSquare, SquareCount> squares;
    std::int16_t elapsedSeconds = 0;
};

// What a load writes into one square, after the board has been cleared.
struct LoadedSquare {
    std::string text;   // no more than one byte; each byte stands for the character of that code
    bool given = false; // disabled and grey; otherwise enabled and in the player's colour

    bool operator==(const LoadedSquare&) const = default;
};

// What a load restores. An entry without a value keeps the value it had before the load.
struct LoadedGame {
    std::array<std::optional<std::int16_t>, SquareCount> solution;
    std::array<LoadedSquare, SquareCount> squares;
    std::optional<std::int16_t> elapsedSeconds;

    bool operator==(const LoadedGame&) const = default;
};

// The first "Game:" must start at or before this position (counted from 1), or there is none.
inline constexpr std::size_t LastBoardStart = 32767;

// The record of one game, without the line's quotes and line end. A character of a square's
// text that is not printable ASCII, or is a double quote, is written as "?": the record must
// stay one quoted line.
std::string writeSavedGameRecord(const SavedGameState& state);

// What a load restores from a file: from the joined text of its fields (see joinFields), where
// positions count from 1, every search is case-sensitive and finds the first occurrence at or
// after its start. The first record of a file is the one found, whatever follows it.
// - Solution(N): the cell label of N is searched from just after the character read for N - 1
//   (from 1 for N = 1); the character after the label, when it is "0" to "9", is the entry;
//   any other character, or none, leaves the entry as it was.
// - Board start: the first "Game:" in the text, if it starts at or before LastBoardStart.
// - Square N: its cell label is searched from the board start; the character after the label is
//   the text (a blank, or no character at all, gives the empty text) and the one after that the
//   mark: "/" makes a player square, any other character or none a given one.
// - Seconds: the text between "Time=", searched from the board start, and the first "%" of the
//   whole text, read as a decimal number (an optional "-", then digits) from -32768 to 32767.
// Where a search finds nothing, the game keeps what the load cannot tell it:
// - a solution cell label: that entry keeps its value, and the next label is searched from
//   where the failed search started;
// - a square's cell label: the square stays empty, a player square;
// - no board start: every square stays empty, a player square, and the seconds keep their value;
// - "Time=" or "%", or a time text that is no such number: the seconds keep their value.
//
// The file is walked through once, from its first byte to its end, in chunks of ReadChunkSize
// bytes, each joined in place as it comes: never held whole, since fresh memory costs far more
// than the reading. It is read as one version: a file that changes from before the first read to
// after the last fails with ChangedWhileRead, and nothing is restored from it (see FileVersion).
// The walk finds the markers, the seconds, the board's cell labels, and which cell labels each
// chunk holds: every label ends at a colon after a digit, the colons are found eight bytes at a
// time, and each pair of bytes before a colon is looked at once in each chunk. The solution's
// labels are then searched one after the other, from those notes: only the chunks that hold the
// label searched are read again, so a label that does not occur costs nothing and no search
// starts over at the file's first byte. A crafted file of the largest size loads in well under
// a quarter of a second.
[[nodiscard]] FileFailure loadSavedGameFile(const std::filesystem::path& path, std::size_t limit, LoadedGame& game);

// How much of a file a load reads at a time.
inline constexpr std::size_t ReadChunkSize = std::size_t{64} * 1024;

// The same on a file's bytes in memory, read in chunks of `chunkSize` bytes.
LoadedGame readSavedGameFile(std::string_view fileBytes, std::size_t chunkSize = ReadChunkSize);
