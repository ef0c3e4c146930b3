#include "app/aboutwindow.h"

#include "app/aboutdesign.h"
#include "controlkit/closekey.h"
#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"
#include "controlkit/windowdrag.h"

AboutWindow::AboutWindow()
    : SkinnedWindow({"frmAbout", AboutCaption, AboutClientArea, AboutBackColor, AboutPicture})
{
    // Created back to front: the hover picture under the CLOSE key, the close mark over the strip.
    m_closeKey = new CloseKey(this, "Image1", AboutCloseHoverPlace, AboutCloseKeyPlace);
    new WindowDrag(this, AboutDragStripPlace);
    auto* closeMark = new HotLabel(this, "lblClose2", AboutCloseMarkPlace);
    connect(closeMark, &HotLabel::clicked, this, &AboutWindow::lblClose2_Click);
}

void AboutWindow::Form_MouseMove()
{
    m_closeKey->HideCloseHover();
}

void AboutWindow::lblClose2_Click()
{
    close();
}
