/*
 * Draws key plates for each key kind. plateBody paints the shared rounded body: a shadow in the
 * ordinary look only, then a vertical gradient in the look's colors with a one-pixel edge, then a
 * gloss line. The public methods call plateBody first and then add their content. labelled places
 * an optional symbol at the left and narrows the word box to its right. pad draws a large digit,
 * or a centred symbol when the digit is empty. level draws the name near the top and a row of pips
 * near the bottom. All text goes through word, which embosses it over a translucent white copy.
 */
#include "keypainter.h"

#include "lettering.h"
#include "symbolpainter.h"
#include "theme.h"

#include <QLinearGradient>

namespace {

constexpr qreal PlateRadius = 5;
constexpr qreal PadRadius = 4;
constexpr int WordPixels = 12;
constexpr qreal WordSpacing = 0.6;
constexpr int DigitPixels = 18;
constexpr int SymbolSide = 14;
constexpr int SymbolInset = 8;
constexpr int WordGap = 3;
constexpr int WordRightInset = 6;
constexpr int PadSymbolSide = 16;
constexpr int LevelNameTop = 3;
constexpr int LevelNameHeight = 17;
constexpr int PipRowFromBottom = 8;
constexpr qreal PipRadius = 2.3;
constexpr qreal PipPitch = 8;
constexpr qreal PipOutline = 1;
constexpr QPointF ShadowOffset{0, 1.5};
constexpr int EmbossAlpha = 0xd0;

QColor wordInk(KeyLook look)
{
    return QColor::fromRgb(look == KeyLook::Ordinary ? Theme::PlateWord : Theme::HoverWord);
}
QColor symbolInk(KeyLook look)
{
    return QColor::fromRgb(look == KeyLook::Ordinary ? Theme::PlateSymbol : Theme::HoverSymbol);
}

} // namespace

void KeyPainter::plateBody(QPainter& p, const QRect& plate, KeyLook look, qreal radius)
{
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the edge stays inside the
    // plate.
    const QRectF outline = QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool ordinary = look == KeyLook::Ordinary;
    // save and restore keep the pen, brush and antialiasing from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (ordinary) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Theme::Shadow));
        // The shadow is drawn first and 1.5 pixels lower, so only its lower rim shows below the
        // body painted next.
        p.drawRoundedRect(outline.translated(ShadowOffset), radius, radius);
    }
    QLinearGradient fill(outline.topLeft(), outline.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(ordinary ? Theme::PlateTop : Theme::HoverTop));
    fill.setColorAt(1, QColor::fromRgb(ordinary ? Theme::PlateBottom : Theme::HoverBottom));
    p.setPen(QPen(QColor::fromRgb(ordinary ? Theme::PlateEdge : Theme::HoverEdge), 1));
    p.setBrush(fill);
    p.drawRoundedRect(outline, radius, radius);
    // A gloss line just inside the top edge lifts the plate off the window.
    p.setPen(QPen(QColor::fromRgba(Theme::Gloss), 1));
    p.drawLine(QPointF(outline.left() + radius, outline.top() + 1),
               QPointF(outline.right() - radius, outline.top() + 1));
    p.restore();
}

void KeyPainter::word(QPainter& p, const QRectF& box, const QString& text, int pixelSize, KeyLook look)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    // Letter spacing applies only at WordPixels, so the 18-pixel pad digits are drawn unspaced.
    p.setFont(Lettering::font(Theme::Sans, pixelSize, true, pixelSize == WordPixels ? WordSpacing : 0));
    QColor emboss(Qt::white);
    emboss.setAlpha(EmbossAlpha);
    Lettering::raised(p, box, Qt::AlignCenter, text, wordInk(look), emboss);
    p.restore();
}

void KeyPainter::labelled(QPainter& p, const QRect& plate, const QString& text, Symbol symbol, KeyLook look)
{
    plateBody(p, plate, look, PlateRadius);
    // Trimming one pixel off the bottom lifts the text slightly, leaving room for the emboss drawn
    // one pixel below it.
    QRectF wordBox = QRectF(plate).adjusted(0, 0, 0, -1);
    if (symbol != Symbol::None) {
        // The symbol box sits SymbolInset pixels from the plate's left edge and is centred
        // vertically on the plate.
        const QRectF symbolBox(plate.left() + SymbolInset, plate.center().y() + 0.5 - SymbolSide / 2.0, SymbolSide,
                               SymbolSide);
        SymbolPainter::paint(p, symbol, symbolBox, symbolInk(look));
        wordBox.setLeft(symbolBox.right() + WordGap);
        // right() + 1 is the plate's outer edge, so the word box stops WordRightInset pixels short
        // of it.
        wordBox.setRight(plate.right() + 1 - WordRightInset);
    }
    word(p, wordBox, text, WordPixels, look);
}

void KeyPainter::pad(QPainter& p, const QRect& plate, const QString& digit, Symbol symbol, KeyLook look)
{
    plateBody(p, plate, look, PadRadius);
    // An empty digit means the key shows only its symbol, drawn in the word's ink.
    if (digit.isEmpty()) {
        const QRectF box(QPointF(plate.left() + (plate.width() - PadSymbolSide) / 2.0,
                                 plate.top() + (plate.height() - PadSymbolSide) / 2.0),
                         QSizeF(PadSymbolSide, PadSymbolSide));
        SymbolPainter::paint(p, symbol, box, wordInk(look));
        return;
    }
    word(p, QRectF(plate).adjusted(0, 0, 0, -1), digit, DigitPixels, look);
}

void KeyPainter::level(QPainter& p, const QRect& plate, const QString& name, int rank, int ranks, KeyLook look)
{
    plateBody(p, plate, look, PlateRadius);
    word(p, QRectF(plate.left(), plate.top() + LevelNameTop, plate.width(), LevelNameHeight), name, WordPixels, look);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal y = plate.bottom() + 1 - PipRowFromBottom;
    // The pips are centred on the plate: five ranks at pitch 8 put the first pip 16 pixels left of
    // the centre and the last pip 16 pixels right of it.
    const qreal firstX = plate.left() + plate.width() / 2.0 - PipPitch * (ranks - 1) / 2.0;
    for (int i = 0; i < ranks; ++i) {
        // Pips before rank are filled with the word ink, and the rest are outlines in the symbol
        // ink; rank 2 of 5 fills two pips.
        const bool filled = i < rank;
        p.setPen(QPen(filled ? wordInk(look) : symbolInk(look), PipOutline));
        p.setBrush(filled ? QBrush(wordInk(look)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(firstX + PipPitch * i, y), PipRadius, PipRadius);
    }
    p.restore();
}
