#include "numberpad/numberpad.h"

#include "board/board.h"
#include "controlkit/hotlabel.h"
#include "controlkit/squareinput.h"
#include "controlkit/strings.h"
#include "hover/hoverpictures.h"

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
        m_board.setText(n, text);
        // The selection outlives a new game, a load or a hint: a square that has become a given
        // since is written all the same, but can't take the focus.
        m_board.input(n)->setFocus(Qt::OtherFocusReason);
        return;
    }
}
