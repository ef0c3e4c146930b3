#pragma once
// The drag strip of a borderless window: while the left button, pressed on the strip, is held,
// the window follows the pointer, keeping the point gripped under it; once the button is up it
// stays where it was left.

#include <QObject>
#include <QPointF>

#include <optional>

class HotLabel;
class QMouseEvent;
class QWidget;
struct Twips;

class WindowDrag : public QObject {
    Q_OBJECT
public:
    // Builds the window's drag strip "lblHandle" at its place in the window design.
    WindowDrag(QWidget* window, const Twips& stripPlace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grip(const QMouseEvent& press);
    void lblHandle_MouseMove(const QMouseEvent& move);
    void letGo(const QMouseEvent& release);
    void follow(QPointF pointer);

    QWidget* m_window = nullptr;
    HotLabel* m_strip = nullptr;
    // Where the window was gripped, in its own pixels, from the press on the strip to the release.
    std::optional<QPointF> m_grip;
};
