#pragma once
// The board as the checks see it: the square labels' captions and which squares are given.

#include "checking/boardmatch.h"

class Board;
class Solution;

BoardMatch BoardMatchesSolution(const Board& board, const Solution& solution);
