#pragma once
// Draws one key plate in its ordinary or highlighted look. Everything a key draws stays inside
// its plate, except the ordinary look's shadow just below it.

#include "keycatalogue.h"

#include <QPainter>
#include <QRect>
#include <QString>

enum class KeyLook { Ordinary, Highlighted };

class KeyPainter {
public:
    // A symbol at the left and a word beside it; without a symbol the word is centred.
    static void labelled(QPainter& p, const QRect& plate, const QString& word, Symbol symbol, KeyLook look);
    // A square pad key with its digit, or with its symbol when the digit is empty.
    static void pad(QPainter& p, const QRect& plate, const QString& digit, Symbol symbol, KeyLook look);
    // A level entry: the level's name over rank filled pips out of ranks.
    static void level(QPainter& p, const QRect& plate, const QString& name, int rank, int ranks, KeyLook look);

private:
    static void plateBody(QPainter& p, const QRect& plate, KeyLook look, qreal radius);
    static void word(QPainter& p, const QRectF& box, const QString& text, int pixelSize, KeyLook look);
};
