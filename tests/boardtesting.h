#pragma once
// Driving the real main window as the player does: the pointer and the keyboard go through the
// window, so hit-testing, focus moves and shortcuts happen as they would on screen.

#include "app/form1.h"
#include "app/hotlabel.h"
#include "app/squareinput.h"
#include "board/board.h"
#include "board/boarddesign.h"
#include "boardstate.h"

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


inline int focusedSquare(Form1& form)
{
    return focusedSquare(form.board());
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

