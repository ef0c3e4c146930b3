#include "checking/boardcheck.h"

#include "board/board.h"
#include "controlkit/hotlabel.h"

BoardMatch BoardMatchesSolution(const Board& board, const Solution& solution)
{
    // The labels, not the input boxes: the check reads what the player sees.
    BoardView view;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::size_t i = std::size_t(n - 1);
        view.captions[i] = board.label(n)->text().toStdU16String();
        view.given[i] = board.isGiven(n);
    }
    return BoardMatchesSolution(view, solution);
}
