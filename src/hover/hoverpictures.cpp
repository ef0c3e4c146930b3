/*
 * Puts a hidden highlight picture and a hot area for each key of the hover table on the form,
 * which owns them. A mouse move over a key's hot area shows that key's picture alone; a move over
 * a neutral surface hides them all.
 */
#include "hover/hoverpictures.h"

#include "controlkit/hotlabel.h"

HoverPictures::HoverPictures(QWidget* form)
    : QObject(form)
{
    for (std::size_t i = 0; i < HoverKeys.size(); ++i) {
        const HoverKey& key = HoverKeys[i];
        auto* picture = new HotLabel(form, key.picture, key.picturePlace);
        picture->setPicture(key.picture);
        picture->hide();
        m_pictures[i] = picture;

        auto* hotArea = new HotLabel(form, key.hotArea, key.hotPlace);
        hotArea->setVisible(key.shownAtStart);
        // Captures the table index by value, so each hot area reports its own key.
        connect(hotArea, &HotLabel::mouseMoved, this, [this, i] { HotArea_MouseMove(i); });
        m_hotAreas[i] = hotArea;
    }
    // Runs after the first loop, because the hide order points into m_pictures, which must be
    // filled by then.
    for (std::size_t i = 0; i < HoverHideOrder.size(); ++i)
        m_hideOrder[i] = m_pictures[HoverHideOrder[i].index()];
}

void HoverPictures::HideHoverPictures()
{
    for (HotLabel* picture : m_hideOrder) {
        if (!picture->isHidden())
            picture->hide();
    }
}

void HoverPictures::HotArea_MouseMove(std::size_t index)
{
    // Hiding the key's own picture only to show it again would repaint it on every move.
    HotLabel* own = m_pictures[index];
    for (HotLabel* picture : m_hideOrder) {
        if (picture != own && !picture->isHidden())
            picture->hide();
    }
    if (own->isHidden())
        own->show();
}

void HoverPictures::addNeutralSurface(HotLabel* surface)
{
    connect(surface, &HotLabel::mouseMoved, this, &HoverPictures::HideHoverPictures);
}
