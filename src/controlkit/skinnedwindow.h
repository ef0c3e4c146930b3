#pragma once
// A borderless window of the game: its caption names it to the system only, its picture covers
// the whole client area, and a mouse move over the bare picture is the window's own.

#include "controlkit/twips.h"

#include <QImage>
#include <QWidget>

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    Twips clientArea;
    std::uint32_t backColor = 0; // under the picture; seen only where the picture is missing
    std::string_view picture;
};

// Where a window of `size` stands centred in the screen's free area `available`; a window taller
// or wider than that area keeps its top-left corner inside it, and so its title strip on screen.
QPoint centredPlace(const QRect& available, QSize size);

class SkinnedWindow : public QWidget {
    Q_OBJECT
public:
    explicit SkinnedWindow(const WindowDesign& design);

    // Places the window in the middle of the primary screen's free area (centredPlace).
    void moveToScreenCentre();

protected:
    // A move over the bare background: no control lies under the pointer.
    virtual void Form_MouseMove() {}

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor m_backColor;
    QImage m_picture; // drawn as it is: a pixmap would be a second copy
};
