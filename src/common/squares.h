#pragma once
// Square numbers: 1 to 81, row by row from the top left; every per-square control and flag
// carries its square's number.

inline constexpr int SquareCount = 81;
inline constexpr int BoardSide = 9;
inline constexpr int BoxSide = 3;

// Row and column of square n, both from 0.
constexpr int squareRow(int n)
{
    return (n - 1) / BoardSide;
}
constexpr int squareColumn(int n)
{
    return (n - 1) % BoardSide;
}
