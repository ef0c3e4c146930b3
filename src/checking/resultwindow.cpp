#include "checking/resultwindow.h"

#include "controlkit/hotlabel.h"

ResultWindow::ResultWindow(const WindowDesign& design)
    : SkinnedWindow(design)
{
    // Created back to front: the hot area lies over its hover picture and keeps the mouse.
    m_closeHover = new HotLabel(this, "imgClose", ResultCloseHoverPlace);
    m_closeHover->setPicture(CloseHoverPicture);
    m_closeHover->hide();
    auto* closeKey = new HotLabel(this, "lblClose", ResultCloseKeyPlace);
    connect(closeKey, &HotLabel::mouseMoved, this, &ResultWindow::lblClose_MouseMove);
    connect(closeKey, &HotLabel::clicked, this, &ResultWindow::lblClose_Click);
    moveToScreenCentre();
}

void ResultWindow::Form_MouseMove()
{
    m_closeHover->hide();
}

void ResultWindow::lblClose_MouseMove()
{
    m_closeHover->show();
}

void ResultWindow::lblClose_Click()
{
    close();
}
