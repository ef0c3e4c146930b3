/*
 * Builds a result window with its close key and centres it; a mouse move over the window hides the
 * key's hover picture.
 */
#include "checking/resultwindow.h"

#include "controlkit/closekey.h"

ResultWindow::ResultWindow(const WindowDesign& design)
    : SkinnedWindow(design)
{
    m_closeKey = new CloseKey(this, "imgClose", ResultCloseHoverPlace, ResultCloseKeyPlace);
    moveToScreenCentre();
}

void ResultWindow::Form_MouseMove()
{
    m_closeKey->HideCloseHover();
}
