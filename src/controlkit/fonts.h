#pragma once
// The game's typefaces. The designs name faces of another desktop: "Arial Black", "Tahoma",
// "MS Sans Serif", "Imprint MT Shadow" and the symbol faces "Webdings" and "Wingdings 3". Where
// the machine lacks one, a caption is drawn in an installed smooth sans with a real bold, found
// once, and narrowed where it would not fit its label; a symbol caption is drawn as its shape.

#include "controlkit/fontdesign.h"

#include <QFont>
#include <QString>

#include <string_view>

class QColor;
class QPainter;
class QRectF;
class QSize;

// Makes known the faces the game takes from outside the font configuration (Webdings, from
// Debian's fonts-wine) where the machine has them. Call it before the first font is built; a
// second call adds nothing.
void registerGameFonts();

// The family a designed family is drawn in: its own where the machine has it, otherwise the first
// stand-in the machine has.
QString drawnFamily(std::string_view designed);
// The font a design's font is drawn in: its own family where the machine has it, otherwise the
// first stand-in the machine has, at the designed size and weight ("Arial Black" has one weight,
// a black one, and so has its stand-in).
QFont gameFont(const FontDesign& design);
// The same for a caption of the game's own, all of whose characters its face has: drawn in that
// face alone, so Qt need not line up other faces behind it, a search of the machine's fonts apiece.
QFont captionFont(const FontDesign& design);

// How far a caption designed in `family` and drawn in `font` is set lower, so that a stand-in's
// baseline lies where the designed face's would: labels keep their designed places, their
// captions their height.
int baselineDrop(std::string_view family, const QFont& font);

// A caption in a symbol face the machine lacks, drawn as the shape it stands for.
enum class Symbol { None, PlayTriangle, DownArrow };
Symbol missingSymbol(std::string_view family, const QString& caption);
void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& color);

// The font `caption` is drawn in within `box`, in at most `lines` lines (flags: as
// QPainter::drawText takes them): `font` where the caption fits; otherwise a condensed face of
// its family where the machine has one, or else the same face, at the largest size that fits.
QFont fittedFont(const QFont& font, const QString& caption, const QSize& box, int lines, int flags);
