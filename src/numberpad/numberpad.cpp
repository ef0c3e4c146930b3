#include "numberpad/numberpad.h"

#include "app/hotlabel.h"
#include "app/hoverpictures.h"
#include "app/squareinput.h"
#include "board/board.h"

NumberPad::NumberPad(HoverPictures& hover, Board& board)
    : QObject(&hover)
    , m_board(board)
{
    for (const PadKey& key : PadKeys) {
        const QString text = toQString(key.text);
        connect(hover.hotArea(key.hotArea), &HotLabel::clicked, this, [this, text] { PutInSelectedSquare(text); });
    }
}

void NumberPad::PutInSelectedSquare(const QString& text)
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (!m_board.Selected(n))
            continue;
        // The selection outlives a new game, a load or a hint, so the square may have become a
        // clue since; a clue is part of the puzzle and no key of the player's may change it.
        if (m_board.isGiven(n))
            return;
        m_board.setText(n, text);
        m_board.input(n)->setFocus(Qt::OtherFocusReason);
        return;
    }
}
