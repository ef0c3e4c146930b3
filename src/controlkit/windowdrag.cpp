#include "controlkit/windowdrag.h"

#include "controlkit/hotlabel.h"
#include "controlkit/inputstate.h"

#include <QMouseEvent>
#include <QWidget>

// The game places the window itself, at each event's pointer position on the screen less the
// point gripped at the press, so a drag behaves the same with or without a window manager: a
// move the window manager carries loses the grip by the first step, and one asked for while the
// release is already on its way leaves the window stuck to the pointer with no button held. Each
// place comes from the pointer's screen position alone: the window's own place lags while the
// window system is still moving it, and a sum of moves would drift.
WindowDrag::WindowDrag(QWidget* window, const Twips& stripPlace)
    : m_window(window)
    , m_strip(new HotLabel(window, "lblHandle", stripPlace))
{
    setParent(m_strip);
    m_strip->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        grip(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseMove:
        lblHandle_MouseMove(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonRelease:
        letGo(static_cast<const QMouseEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}

void WindowDrag::grip(const QMouseEvent& press)
{
    if (press.button() == Qt::LeftButton)
        m_grip = m_strip->mapTo(m_window, press.position());
}

void WindowDrag::lblHandle_MouseMove(const QMouseEvent& move)
{
    if (!(buttonState(move.buttons()) & LeftButtonBit)) {
        // A release that never reached the strip ends the drag all the same.
        m_grip.reset();
        return;
    }
    follow(move.globalPosition());
}

void WindowDrag::letGo(const QMouseEvent& release)
{
    if (release.button() != Qt::LeftButton)
        return;
    // The pointer's last place: the release may come without a move to it.
    follow(release.globalPosition());
    m_grip.reset();
}

void WindowDrag::follow(QPointF pointer)
{
    if (m_grip)
        m_window->move((pointer - *m_grip).toPoint());
}
