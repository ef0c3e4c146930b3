/*
 * Builds one key's hover picture by copying the region of the background, or of the menu backdrop
 * for a level entry, and drawing that key highlighted over the copy.
 */
#include "hoverpictures.h"

#include "keyfaces.h"

#include "generator/generatordesign.h"

#include <QPainter>

QImage HoverPictures::paint(const HoverKey& key, const QImage& background, const QImage& menu)
{
    const bool inMenu = KeyFaces::face(key.hotArea).kind == KeyKind::Level;
    const QImage& under = inMenu ? menu : background;
    const QPoint underOrigin = inMenu ? MenuBackdropPlace.toPixelRect().topLeft() : QPoint();
    const QRect place = key.picturePlace.toPixelRect();

    QImage image = under.copy(place.translated(-underOrigin));
    QPainter p(&image);
    KeyFaces::paint(p, key, KeyLook::Highlighted, place.topLeft());
    return image;
}
