#include "closekey.h"

#include "theme.h"

#include "app/aboutdesign.h"
#include "controlkit/strings.h"

#include <QPainter>

QImage CloseKey::tile(KeyLook look)
{
    QImage image(CloseHoverPixels, QImage::Format_RGB32);
    image.fill(Theme::Slate);
    QPainter p(&image);
    const QRect plate(QPoint((CloseHoverPixels.width() - CloseKeyPlate.width()) / 2,
                             (CloseHoverPixels.height() - CloseKeyPlate.height()) / 2),
                      CloseKeyPlate);
    // The highlighted key is laid over the ordinary one, so the shadow below it stays as on the window.
    KeyPainter::labelled(p, plate, toQString(CloseWord), Symbol::None, KeyLook::Ordinary);
    if (look == KeyLook::Highlighted)
        KeyPainter::labelled(p, plate, toQString(CloseWord), Symbol::None, KeyLook::Highlighted);
    return image;
}

void CloseKey::paint(QPainter& p, QPoint place)
{
    p.drawImage(place, tile(KeyLook::Ordinary));
}
