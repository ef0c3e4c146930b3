#pragma once
// A window that exists at most once: created from its design on first show and after every
// close, and only brought to the front while it is open.

#include <QPointer>
#include <QWidget>

template <class Window>
class WindowSlot {
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete m_window.data(); }

    Window* show()
    {
        if (!m_window) {
            m_window = new Window;
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return m_window;
    }

    // The open window, or null.
    Window* window() const { return m_window; }

private:
    QPointer<Window> m_window;
};
