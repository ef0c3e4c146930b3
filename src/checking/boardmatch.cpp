/*
 * Reads square captions as numbers and judges a board against the puzzle's solution.
 * readCaptionNumber scans a caption by hand, moving one index through blanks, an optional sign,
 * the whole digits, an optional fraction and trailing blanks; only then is a value worked out.
 * BoardMatchesSolution reads the 81 captions in order through it and stops at the first that is no
 * number. It accepts a board that equals the solution square by square, or a full valid grid that
 * keeps every given digit.
 */
#include "checking/boardmatch.h"

#include "common/solution.h"

#include <cstddef>
#include <limits>

namespace {

constexpr char16_t Blank = u' ';
constexpr std::int32_t FirstDigit = 1;
constexpr std::int32_t LastDigit = 9;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The exact value of a run of decimal digits, or nothing beyond int32.
std::optional<std::int64_t> magnitude(std::u16string_view digits)
{
    // Limit is one past int32's maximum so that "-2147483648" can still be read before it is
    // negated; the loop stops as soon as the value passes Limit, so value * 10 never comes near
    // int64's range.
    constexpr std::int64_t Limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (char16_t c : digits) {
        value = value * 10 + (c - u'0');
        if (value > Limit)
            return std::nullopt;
    }
    return value;
}

bool isCompleteGrid(const std::array<std::int32_t, SquareCount>& digits)
{
    // Bit d of a mask marks digit d as already seen in that row, column or box; bit 0 is never
    // set, since d is 1 to 9 here.
    std::array<unsigned, BoardSide> rows{}, columns{}, boxes{};
    for (int n = 1; n <= SquareCount; ++n) {
        const std::int32_t d = digits[std::size_t(n - 1)];
        if (d < FirstDigit || d > LastDigit)
            return false;
        const unsigned bit = 1u << d;
        const int r = squareRow(n);
        const int c = squareColumn(n);
        // Box index for row 4, column 7: 4 / 3 * 3 + 7 / 3 = 3 + 2 = 5. Each square's bit is
        // tested and set in all three of its groups.
        unsigned* seen[] = {&rows[std::size_t(r)], &columns[std::size_t(c)],
                            &boxes[std::size_t(r / BoxSide * BoxSide + c / BoxSide)]};
        for (unsigned* group : seen) {
            if (*group & bit)
                return false;
            *group |= bit;
        }
    }
    return true;
}

} // namespace

std::optional<CaptionNumber> readCaptionNumber(std::u16string_view caption)
{
    std::size_t i = 0;
    const std::size_t end = caption.size();
    auto digitsFrom = [&](std::size_t first) {
        while (i < end && isDigit(caption[i]))
            ++i;
        return caption.substr(first, i - first);
    };

    while (i < end && caption[i] == Blank)
        ++i;
    bool negative = false;
    if (i < end && (caption[i] == u'+' || caption[i] == u'-')) {
        negative = caption[i] == u'-';
        ++i;
    }
    const std::u16string_view whole = digitsFrom(i);
    if (whole.empty())
        return std::nullopt;
    std::u16string_view fraction;
    if (i < end && caption[i] == u'.') {
        ++i;
        fraction = digitsFrom(i);
        if (fraction.empty())
            return std::nullopt;
    }
    while (i < end && caption[i] == Blank)
        ++i;
    if (i != end)
        return std::nullopt;

    CaptionNumber number;
    // A fraction with any non-zero digit gives a number with no whole value, so "7.5" counts as a
    // number but never as a digit; "7.00" goes on as 7.
    if (fraction.find_first_not_of(u'0') != std::u16string_view::npos)
        return number;
    const std::optional<std::int64_t> size = magnitude(whole);
    if (!size)
        return number;
    const std::int64_t value = negative ? -*size : *size;
    // "-2147483648" has magnitude 2147483648, which is within Limit, and it fits once negated;
    // "2147483648" passes Limit's test but fails here, so whole stays empty.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
        number.whole = std::int32_t(value);
    return number;
}

BoardMatch BoardMatchesSolution(const BoardView& board, const Solution& solution)
{
    bool allEqual = true;
    bool cluesKept = true;
    std::array<std::int32_t, SquareCount> digits{};
    for (int n = 1; n <= SquareCount; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const std::optional<CaptionNumber> number = readCaptionNumber(board.captions[i]);
        if (!number)
            return BoardMatch::NotANumber;
        // A number that is no small whole number can't be a digit; 0 stands for it in the grid.
        digits[i] = number->whole.value_or(0);
        // An empty whole never equals a solution digit, so a number such as "7.5" makes the square
        // unequal.
        const bool equal = number->whole == std::int32_t(solution(n));
        allEqual = allEqual && equal;
        // Only given squares must match; an unequal square the player filled in may still be part
        // of another valid grid.
        cluesKept = cluesKept && (equal || !board.given[i]);
    }
    if (allEqual || (cluesKept && isCompleteGrid(digits)))
        return BoardMatch::Correct;
    return BoardMatch::Incorrect;
}
