/*
 * Pairs a CLOSE key label with a hover picture label on one window: a move over the key shows the
 * picture, HideCloseHover hides it again, and a click on the key closes the window.
 */
#include "controlkit/closekey.h"

#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"

CloseKey::CloseKey(QWidget* window, std::string_view hoverName, const Twips& hoverPlace, const Twips& keyPlace)
    : QObject(window)
    , m_window(window)
    , m_hover(new HotLabel(window, hoverName, hoverPlace))
{
    // The picture starts hidden and appears only once the mouse moves over the key.
    m_hover->setPicture(CloseHoverPicture);
    m_hover->hide();
    auto* key = new HotLabel(window, "lblClose", keyPlace);
    connect(key, &HotLabel::mouseMoved, this, &CloseKey::lblClose_MouseMove);
    connect(key, &HotLabel::clicked, this, &CloseKey::lblClose_Click);
}

void CloseKey::HideCloseHover()
{
    m_hover->hide();
}

void CloseKey::lblClose_MouseMove()
{
    HideCloseHover();
    m_hover->show();
}

void CloseKey::lblClose_Click()
{
    m_window->close();
}
