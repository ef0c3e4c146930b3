#include "controlkit/windowdrag.h"

#include "controlkit/hotlabel.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window, HotLabel* strip)
    : QObject(strip)
    , m_window(window)
    , m_strip(strip)
{
    strip->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject*, QEvent* event)
{
    // Where the strip was gripped, so that the window keeps its distance to the pointer.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        m_grabOffset = press->globalPosition().toPoint() - m_window->pos();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_byHand = false;
    }
    return false;
}

void WindowDrag::follow(float x, float y)
{
    const QPoint pointer = m_strip->mapToGlobal(QPointF(x, y)).toPoint();
    if (m_byHand) {
        m_window->move(pointer - m_grabOffset);
        return;
    }
    QWindow* handle = m_window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_byHand = true;
    m_window->move(pointer - m_grabOffset);
}
