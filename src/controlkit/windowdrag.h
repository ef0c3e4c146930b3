#pragma once
// Lets the player drag a borderless window by its drag strip: while the left button, pressed on
// the strip, is held, the window follows the pointer.

#include <QObject>
#include <QPoint>

class HotLabel;
class QWidget;

class WindowDrag : public QObject {
    Q_OBJECT
public:
    WindowDrag(QWidget* window, HotLabel* strip);

    // Called on a move over the strip with the left button held, (x, y) within the strip. The
    // window manager moves the window where it offers to; otherwise the window is moved by hand
    // until the button goes up.
    void follow(float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    QWidget* m_window = nullptr;
    HotLabel* m_strip = nullptr;
    bool m_byHand = false;
    QPoint m_grabOffset;
};
