#pragma once
// What the player can see of the squares and the focus, read without touching the window.

#include "board/board.h"
#include "board/boarddesign.h"
#include "controlkit/hotlabel.h"
#include "controlkit/squareinput.h"

#include <QApplication>
#include <QList>
#include <QStringList>

inline QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The square whose input box holds the focus, or 0.
inline int focusedSquare(const Board& board)
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (board.input(n)->hasFocus())
            return n;
    }
    return 0;
}

inline QList<int> selectedSquares(const Board& board)
{
    QList<int> selected;
    for (int n = 1; n <= SquareCount; ++n) {
        if (board.Selected(n))
            selected << n;
    }
    return selected;
}

// Square labels showing the selection highlight.
inline QList<int> opaqueLabels(const Board& board)
{
    QList<int> opaque;
    for (int n = 1; n <= SquareCount; ++n) {
        if (board.label(n)->autoFillBackground())
            opaque << n;
    }
    return opaque;
}

inline QColor digitColor(const Board& board, int n)
{
    return board.label(n)->palette().color(QPalette::WindowText);
}

// The focus chain as the player should meet it: cmdNew, the squares in number order, the two
// option boxes, the hidden picture; only those that exist and are enabled and shown.
inline QStringList expectedTabChain(const QWidget& window)
{
    QStringList names{QStringLiteral("cmdNew")};
    for (int n = 1; n <= SquareCount; ++n)
        names << QStringLiteral("Ruta%1").arg(n);
    names << QStringLiteral("chkPencil") << QStringLiteral("chkAutoCheck") << QStringLiteral("imgBrisko");
    QStringList chain;
    for (const QString& name : names) {
        const auto* control = window.findChild<QWidget*>(name);
        if (control && control->isEnabled() && control->isVisible())
            chain << name;
    }
    return chain;
}
