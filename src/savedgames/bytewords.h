#pragma once

// Eight bytes at once, as one word: how the saved-game file's reader passes long runs of text
// without a branch a byte. A mark is the high bit of a byte of the word.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

using Word = std::uint64_t;
constexpr Word EachByte = 0x0101010101010101;
constexpr Word LowBits = 0x7f7f7f7f7f7f7f7f;
constexpr Word HighBits = ~LowBits;
constexpr std::size_t WordSize = sizeof(Word);

// The eight bytes from `at` on; they need not be aligned.
inline Word wordAt(const char* at)
{
    Word word;
    std::memcpy(&word, at, WordSize);
    return word;
}

// A mark on every byte of the word that is c, and on no other.
inline Word bytesOf(Word word, char c)
{
    const Word x = word ^ (EachByte * std::uint8_t(c));
    return ~(((x & LowBits) + LowBits) | x | LowBits);
}

// A mark on every byte of the word that is a digit: no carry crosses a byte here.
inline Word digitsOf(Word word)
{
    const Word low = word & LowBits;
    const Word fromZero = low + EachByte * (0x80 - '0');
    const Word beyondNine = low + EachByte * (0x80 - '9' - 1);
    return fromZero & ~beyondNine & ~word & HighBits;
}

// Which byte of the word carries the first mark; marks must not be 0.
inline std::size_t firstMarked(Word marks)
{
    return std::size_t(std::countr_zero(marks)) / 8;
}
