#pragma once
// Saved-game files crafted against the reader: each shape made to a given size, so that the
// benchmark loads it at the largest size the game reads and the tests compare the reader with the
// plain searches on it at a small one. Plain C++.

#include "savedgames/savedgamerecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CraftedShape {
    std::string name;
    std::string head;
    std::string unit; // repeated after the head as often as it fits, blanks filling what is left
    std::string tail;
    // When not empty: the unit is made of these bytes, drawn one by one at random (every run the
    // same), so that no branch of the reader can guess what comes next.
    std::string_view shuffled = {};
};

namespace crafted {

// Every cell label from `first` to `last`, one step at a time up or down, each with a value.
inline std::string labels(int first, int last, const std::string& value)
{
    std::string text;
    const int step = first <= last ? 1 : -1;
    for (int n = first; n != last + step; n += step)
        text += std::to_string(n) + ':' + value;
    return text;
}

// A whole saved game: its solution, the board (each square a given 5) and the time.
inline std::string savedGame()
{
    return labels(1, SquareCount, "5") + "Game:" + labels(1, SquareCount, "5\\") + "Time=7%";
}

} // namespace crafted

inline std::vector<CraftedShape> craftedShapes()
{
    using crafted::labels;
    using crafted::savedGame;
    const std::string down = labels(SquareCount, 1, "5");
    return {
        // Every search meets "1" at every place: a reader that compares place by place takes seconds.
        {"game_ones_time", "Game:", "1", "Time=4321%"},
        // Dense cell labels, which hold labels inside labels.
        {"label_1", "", "1:", ""},
        {"label_1_1", "", "1:1", ""},
        {"label_11", "", "11:", ""},
        {"labels_81_to_1", "", down, ""},
        {"game_labels_81_to_1", "Game:", labels(SquareCount, 1, "5/"), ""},
        // What matters at the very end: the board and the seconds after dense labels, every
        // solution label but the first, or a whole saved game after blanks or labels.
        {"game_label_1_board_time", "Game:", "1:", labels(1, SquareCount, " /") + "Time=4321%"},
        {"game_label_1_labels_but_81", "Game:", "1:", labels(2, SquareCount - 1, "5/") + "Time=4321%"},
        {"blanks_saved_game", "", " ", '"' + savedGame() + "\"\r\n"},
        {"label_1_saved_game", "", "1:", '"' + savedGame() + "\"\r\n"},
        {"saved_game_blanks", '"' + savedGame() + "\"\r\n", " ", ""},
        // Solution labels that make the search start again: the second one missing, the rest
        // only at the very end; and each label in a later chunk than the one before.
        {"solution_without_2", "1:5", "11:,", labels(3, SquareCount, "5")},
        {"solution_label_per_chunk", "", down + std::string(ReadChunkSize - down.size(), ':'), ""},
        // Runs of one character, and markers over and over.
        {"colons", "", ":", ""},
        {"digits", "", "1", ""},
        {"percents", "", "%", ""},
        {"game_percents", "Game:", "%", ""},
        {"games", "", "Game:", ""},
        {"almost_game", "", "Gam", ""},
        {"game_almost_time", "Game:", "Tim", ""},
        {"game_times", "Game:", "Time=", ""},
        {"game_time_ends", "Game:", "TTTT====", ""},
        {"game_time_zeros", "Game:Time=", "0", "42%"},
        // Fields: unquoted ones cut by separators, quoted ones, and quotes over and over.
        {"fields_of_one", "", "1,", ""},
        {"fields_of_a_label", "", "1:,", ""},
        {"quoted_lines_of_a_label", "", "\"1:\"\r\n", ""},
        {"empty_quoted_fields", "", "\"\",", ""},
        {"quotes", "", "\"", ""},
        {"quoted_game_of_commas", "\"Game:", ",1:", "\""},
        // Labels, separators and quotes at random: nothing a branch can learn.
        {"random_label_bytes", "Game:", std::string(64, ' '), "Time=1%", "11:"},
        {"random_fields", "Game:", std::string(64, ' '), "Time=1%", "1:1:,\"\r"},
    };
}

// The shape made to exactly `size` bytes (the head and the tail whole, however small).
inline std::string craftedFile(const CraftedShape& shape, std::size_t size)
{
    std::string text = shape.head;
    text.reserve(size);
    std::uint32_t state = 2463534242u; // xorshift: the same bytes every run
    const auto draw = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const std::size_t unitSize = shape.unit.empty() ? 1 : shape.unit.size();
    while (text.size() + unitSize + shape.tail.size() <= size) {
        if (shape.shuffled.empty()) {
            text += shape.unit;
            continue;
        }
        for (std::size_t k = 0; k < unitSize; ++k)
            text += shape.shuffled[draw() % shape.shuffled.size()];
    }
    if (text.size() + shape.tail.size() < size)
        text.append(size - text.size() - shape.tail.size(), ' ');
    return text + shape.tail;
}
