#pragma once
// Puts each key of the hover table in its place: the one rule by which the background, the menu
// backdrop and the hover pictures all draw a key, so that they line up by construction.

#include "keypainter.h"

#include "hover/hovertable.h"

#include <QPoint>
#include <QRect>

#include <string_view>

class KeyFaces {
public:
    // The face of the key whose hot area is named hotArea; it must be in the table.
    static const KeyFace& face(std::string_view hotArea);
    // The face that carries word (a key of the About window's help); it must be in the table.
    static const KeyFace& faceWithWord(std::string_view word);

    static QSize plateSize(KeyKind kind);

    // Where the key's plate lies, in window pixels: its kind's plate, centred in the area that
    // the hot area and the hover picture share.
    static QRect plate(const HoverKey& key);

    // Draws the key in a picture whose top-left corner lies at origin in window pixels.
    static void paint(QPainter& p, const HoverKey& key, KeyLook look, QPoint origin);
    // Draws the face at plate, in the picture's own pixels.
    static void paint(QPainter& p, const KeyFace& face, const QRect& plate, KeyLook look);
};
