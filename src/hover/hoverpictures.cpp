#include "hover/hoverpictures.h"

#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"

#include <QPixmap>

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
        connect(hotArea, &HotLabel::mouseMoved, this, [this, i] { HotArea_MouseMove(i); });
        m_hotAreas[i] = hotArea;
    }
    for (std::size_t i = 0; i < HoverHideOrder.size(); ++i)
        m_hideOrder[i] = m_pictures[indexOf(HoverHideOrder[i], true)];
}

std::size_t HoverPictures::indexOf(std::string_view name, bool byPicture) const
{
    for (std::size_t i = 0; i < HoverKeys.size(); ++i) {
        if ((byPicture ? HoverKeys[i].picture : HoverKeys[i].hotArea) == name)
            return i;
    }
    Q_ASSERT_X(false, "HoverPictures", "name not in the hover table");
    return 0;
}

HotLabel* HoverPictures::hotArea(std::string_view name) const
{
    return m_hotAreas[indexOf(name, false)];
}

HotLabel* HoverPictures::picture(std::string_view name) const
{
    return m_pictures[indexOf(name, true)];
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
