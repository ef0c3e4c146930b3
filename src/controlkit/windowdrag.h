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
    // first such move after a press on the strip asks the window manager, once, to carry the
    // window until the button goes up; where none offers to, every move moves it by hand.
    void follow(float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Grip { None, Pressed, ByWindowManager, ByHand };

    QWidget* m_window = nullptr;
    HotLabel* m_strip = nullptr;
    Grip m_grip = Grip::None;
    QPoint m_grabOffset;
};
