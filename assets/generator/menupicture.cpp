/*
 * Paints the level menu's backdrop: a tray-colored image with a one-pixel slate edge, with each
 * level entry's key drawn in its ordinary look and shifted from window pixels into the backdrop's
 * own.
 */
#include "menupicture.h"

#include "keyfaces.h"
#include "theme.h"

#include "generator/generatordesign.h"

#include <QPainter>

QImage MenuPicture::paint()
{
    const QRect place = MenuBackdropPlace.toPixelRect();
    QImage image(MenuBackdropPixels, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor::fromRgb(Theme::TrayFill));
    p.setPen(QColor::fromRgb(Theme::SlateEdge));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    for (const LevelEntry& level : Levels)
        for (const HoverKey& key : HoverKeys)
            if (key.hotArea == level.hotArea)
                KeyFaces::paint(p, key, KeyLook::Ordinary, place.topLeft());
    return image;
}
