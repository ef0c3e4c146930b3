#include "app/aboutwindow.h"

#include "app/aboutdesign.h"
#include "controlkit/hotlabel.h"
#include "controlkit/inputstate.h"
#include "controlkit/pictures.h"
#include "controlkit/windowdrag.h"


AboutWindow::AboutWindow()
    : SkinnedWindow({"frmAbout", AboutCaption, AboutClientArea, AboutBackColor, AboutPicture})
{

    // Created back to front: the hover picture under the CLOSE key, the close mark over the strip.
    m_closeHover = new HotLabel(this, "Image1", AboutCloseHoverPlace);
    m_closeHover->setPicture(CloseHoverPicture);
    m_closeHover->hide();
    auto* handle = new HotLabel(this, "lblHandle", AboutDragStripPlace);
    auto* closeKey = new HotLabel(this, "lblClose", AboutCloseKeyPlace);
    auto* closeMark = new HotLabel(this, "lblClose2", AboutCloseMarkPlace);

    m_drag = new WindowDrag(this, handle);
    connect(handle, &HotLabel::mouseMoved, this, &AboutWindow::lblHandle_MouseMove);
    connect(closeKey, &HotLabel::mouseMoved, this, &AboutWindow::lblClose_MouseMove);
    connect(closeKey, &HotLabel::clicked, this, &AboutWindow::lblClose_Click);
    connect(closeMark, &HotLabel::clicked, this, &AboutWindow::lblClose2_Click);
}

void AboutWindow::HideCloseHover()
{
    m_closeHover->hide();
}

void AboutWindow::Form_MouseMove()
{
    HideCloseHover();
}

void AboutWindow::lblClose_MouseMove()
{
    HideCloseHover();
    m_closeHover->show();
}

void AboutWindow::lblClose_Click()
{
    close();
}

void AboutWindow::lblClose2_Click()
{
    close();
}

void AboutWindow::lblHandle_MouseMove(std::int16_t button, std::int16_t, float x, float y)
{
    if (button & LeftButtonBit)
        m_drag->follow(x, y);
}
