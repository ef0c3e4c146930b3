/*
 * Builds the game's frameless windows from a design. The constructor fixes the window's name,
 * caption and pixel size. paintEvent draws the picture over the back colour. A mouse move over the
 * window itself reaches the Form_MouseMove hook, which subclasses override.
 */
#include "controlkit/skinnedwindow.h"

#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"
#include "controlkit/strings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

SkinnedWindow::SkinnedWindow(const WindowDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_backColor(gameColor(design.backColor))
    , m_picture(gamePicture(design.picture))
{
    setObjectName(toQString(design.name));
    setWindowTitle(toQString(design.caption));
    setFixedSize(design.clientArea.toPixelRect().size());
    setMouseTracking(true);
    // paintEvent covers every pixel, so Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint centredPlace(const QRect& available, QSize size)
{
    QRect place(QPoint(), size);
    place.moveCenter(available.center());
    // For example, a window 900 pixels tall in a free area 700 tall would start about 100 above
    // that area, so the max pins its top to the area's top edge.
    return {std::max(place.left(), available.left()), std::max(place.top(), available.top())};
}

void SkinnedWindow::moveToScreenCentre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(centredPlace(screen->availableGeometry(), size()));
}

void SkinnedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The back colour shows only where the picture is missing, transparent or too small.
    const QSizeF pictureSize = m_picture.deviceIndependentSize();
    if (m_picture.isNull() || m_picture.hasAlphaChannel() || pictureSize.width() < width()
        || pictureSize.height() < height())
        painter.fillRect(rect(), m_backColor);
    painter.drawImage(0, 0, m_picture);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent*)
{
    Form_MouseMove();
}
