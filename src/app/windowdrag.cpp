/*
 * Drags a window by its strip: follow hands the move to the system, or else moves the window after
 * the cursor until the strip is released.
 */
#include "app/windowdrag.h"

#include "app/hotlabel.h"

#include <QCursor>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window, HotLabel* strip)
    : QObject(strip)
    , m_window(window)
{
    connect(strip, &HotLabel::released, this, &WindowDrag::stop);
}

void WindowDrag::follow()
{
    if (m_byHand) {
        m_window->move(QCursor::pos() - m_grabOffset);
        return;
    }
    QWindow* handle = m_window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_byHand = true;
    // Taken once, at the call that falls back, so later calls keep the grab point under the
    // cursor.
    m_grabOffset = QCursor::pos() - m_window->pos();
}

void WindowDrag::stop()
{
    m_byHand = false;
}
