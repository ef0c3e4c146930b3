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
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease)
        m_byHand = false;
    else
        grip(mouse->globalPosition().toPoint());
    return false;
}

void WindowDrag::grip(QPoint pointer)
{
    // Asked at the press, the window manager carries the window from the point gripped; asked at
    // the first move, the pointer's way to that move would be lost. It keeps the pointer until
    // the button goes up, and that release never reaches the strip.
    m_grabOffset = pointer - m_window->pos();
    QWindow* handle = m_window->windowHandle();
    m_byHand = !(handle && handle->startSystemMove());
}

void WindowDrag::follow(float x, float y)
{
    if (m_byHand)
        m_window->move(m_strip->mapToGlobal(QPointF(x, y)).toPoint() - m_grabOffset);
}
