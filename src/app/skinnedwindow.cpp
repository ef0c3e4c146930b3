/*
 * A frameless window of fixed size that paints its back colour and then its picture at the top
 * left, and passes every mouse move on to Form_MouseMove.
 */
#include "app/skinnedwindow.h"

#include "app/hotlabel.h"
#include "app/pictures.h"

#include <QPainter>

SkinnedWindow::SkinnedWindow(const WindowDesign& design)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_backColor(gameColor(design.backColor))
    , m_picture(picturePath(design.picture))
{
    setObjectName(toQString(design.name));
    setWindowTitle(toQString(design.caption));
    setFixedSize(design.clientArea.toPixelRect().size());
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

void SkinnedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    painter.drawPixmap(0, 0, m_picture);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent*)
{
    Form_MouseMove();
}
