#pragma once
// A window that exists at most once: created from its design on first show and after every
// close, and only brought to the front while it is open.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

template <class Window>
class WindowSlot {
public:
    using Factory = std::function<Window*()>;

    // make builds the window from its design; by default the window's own constructor does.
    explicit WindowSlot(Factory make = [] { return new Window; })
        : m_make(std::move(make))
    {
    }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete m_window.data(); }

    Window* show()
    {
        if (!m_window) {
            m_window = m_make();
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
    Factory m_make;
    QPointer<Window> m_window;
};
