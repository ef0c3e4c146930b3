#pragma once
// Driving the real main window as the player does: the pointer and the keyboard go through the
// window, so hit-testing, focus moves and shortcuts happen as they would on screen.

#include "app/form1.h"
#include "app/hotlabel.h"
#include "app/squareinput.h"
#include "board/board.h"
#include "board/boarddesign.h"

#include <QApplication>
#include <QtTest>

inline bool showActive(Form1& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Shown and active with every square open to the player, as a game without givens.
inline bool showInGame(Form1& form)
{
    form.board().EnableAllSquares();
    return showActive(form);
}

inline void clickControl(Form1& form, const QWidget* control)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
}

inline void doubleClickControl(Form1& form, const QWidget* control)
{
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
}

inline void clickSquare(Form1& form, int n)
{
    clickControl(form, form.board().label(n));
}

// One key going down (repeat: an auto-repeat of a held key) or up, with the text a real
// keyboard gives it.
inline void keyEvent(Form1& form, bool down, Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    QTest::simulateEvent(form.windowHandle(), down, key, modifiers, text, repeat);
}

inline void typeKey(Form1& form, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    keyEvent(form, true, key, text, modifiers);
    keyEvent(form, false, key, text, modifiers);
}

// Letters and digits typed one by one, each pressed and released; capitals come without Shift.
inline void typeCharacters(Form1& form, const QString& characters)
{
    for (QChar c : characters)
        typeKey(form, Qt::Key(c.toUpper().unicode()), QString(c));
}

inline QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

inline int focusedSquare(Form1& form)
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (form.board().input(n)->hasFocus())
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

// The focus chain as the player should meet it: cmdNew, the squares in number order, the two
// option boxes, the hidden picture; only those that exist and are enabled and shown.
inline QStringList expectedTabChain(Form1& form)
{
    QStringList names{QStringLiteral("cmdNew")};
    for (int n = 1; n <= SquareCount; ++n)
        names << QStringLiteral("Ruta%1").arg(n);
    names << QStringLiteral("chkPencil") << QStringLiteral("chkAutoCheck") << QStringLiteral("imgBrisko");
    QStringList chain;
    for (const QString& name : names) {
        const auto* control = form.findChild<QWidget*>(name);
        if (control && control->isEnabled() && control->isVisible())
            chain << name;
    }
    return chain;
}

// The names that hold the focus after each of `steps` presses of Tab (or Shift+Tab).
inline QStringList tabWalk(Form1& form, bool forward, qsizetype steps)
{
    QStringList visited;
    for (qsizetype i = 0; i < steps; ++i) {
        if (forward)
            typeKey(form, Qt::Key_Tab, QStringLiteral("\t"));
        else
            typeKey(form, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
        visited << focusName();
    }
    return visited;
}

inline QColor digitColor(const Board& board, int n)
{
    return board.label(n)->palette().color(QPalette::WindowText);
}
