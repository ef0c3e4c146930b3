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
    if (type == QEvent::MouseButtonRelease) {
        m_grip = Grip::None;
    } else {
        // Where the strip was gripped, so that the window keeps its distance to the pointer.
        m_grabOffset = mouse->globalPosition().toPoint() - m_window->pos();
        m_grip = Grip::Pressed;
    }
    return false;
}

void WindowDrag::follow(float x, float y)
{
    switch (m_grip) {
    case Grip::Pressed: {
        // Asked once, at a move that shows the button held: a window manager asked at a quick
        // click, whose release may already be on its way, would carry the window until the next
        // click. It keeps the pointer until the button goes up; that release never comes here,
        // and moves reported afterwards with the button still held are no new drag.
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->startSystemMove()) {
            m_grip = Grip::ByWindowManager;
            return;
        }
        m_grip = Grip::ByHand;
        [[fallthrough]];
    }
    case Grip::ByHand:
        m_window->move(m_strip->mapToGlobal(QPointF(x, y)).toPoint() - m_grabOffset);
        return;
    case Grip::None:
    case Grip::ByWindowManager:
        return;
    }
}
