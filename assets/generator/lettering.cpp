/*
 * Builds fonts sized in pixels with hinting turned off. Draws text over an offset copy of itself
 * in a second color. Warns on stderr when a requested family resolves to a different installed
 * family.
 */
#include "lettering.h"

#include <QFontInfo>

#include <cstdio>

namespace {

constexpr int ProbePixels = 12;

} // namespace

QFont Lettering::font(std::string_view family, int pixelSize, bool bold, qreal letterSpacing)
{
    QFont f(QString::fromUtf8(family.data(), qsizetype(family.size())));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Zero leaves the font's own letter spacing unchanged.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

void Lettering::raised(QPainter& p, const QRectF& box, int flags, const QString& text, QColor ink, QColor under,
                       QPointF offset)
{
    p.setPen(under);
    // The under copy is drawn first, so the ink text covers it and only its displaced edge shows.
    p.drawText(box.translated(offset), flags, text);
    p.setPen(ink);
    p.drawText(box, flags, text);
}

void Lettering::checkInstalled(std::string_view family)
{
    const QFont wanted = font(family, ProbePixels, false);
    const QString got = QFontInfo(wanted).family();
    if (got != wanted.family())
        std::fprintf(stderr, "font %s not installed, drawn with %s\n", qPrintable(wanted.family()), qPrintable(got));
}
