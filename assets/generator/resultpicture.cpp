/*
 * Paints one of the two result window pictures. The text and headline colour come from a two-row
 * table that is looked up by Outcome. The slate ground has light bands at the top and bottom, each
 * with a dark 1-px line on its inner side. The headline is drawn raised and centred, the smaller
 * line is drawn in white beneath it, and the CLOSE key is drawn last.
 */
#include "resultpicture.h"

#include "closekey.h"
#include "lettering.h"
#include "theme.h"

#include "checking/checkingdesign.h"
#include "controlkit/strings.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace {

// One row per outcome: the headline, its colour and the line shown below it.
struct ResultText {
    Outcome outcome;
    std::string_view headline;
    QRgb headlineColor;
    std::string_view line;
};

constexpr std::array<ResultText, 2> ResultTexts{{
    {Outcome::Correct, "CONGRATULATIONS!", qRgb(0x46, 0xd1, 0x4f), "YOUR SOLUTION IS CORRECT!"},
    {Outcome::Incorrect, "SORRY!", qRgb(0xff, 0x3c, 0x3c), "YOUR SOLUTION IS INCORRECT!"},
}};

constexpr int LightBand = 8;
constexpr int HeadlineTop = 24;
constexpr int HeadlineHeight = 50;
constexpr int HeadlinePixels = 38;
constexpr qreal HeadlineSpacing = 1;
constexpr int LineTop = 88;
constexpr int LineHeight = 18;
constexpr int LinePixels = 13;
constexpr qreal LineSpacing = 2;
constexpr QPointF HeadlineShadow{2, 2};

// Anything other than Correct gets row 1, so the rows must stay in the order Correct, Incorrect.
const ResultText& textOf(Outcome outcome)
{
    return outcome == Outcome::Correct ? ResultTexts[0] : ResultTexts[1];
}

} // namespace

QImage ResultPicture::paint(Outcome outcome)
{
    const ResultText& text = textOf(outcome);
    QImage image(ResultPixels, QImage::Format_RGB32);
    image.fill(Theme::Slate);
    QPainter p(&image);
    const int width = image.width();
    const int height = image.height();
    // 8-px PlateBottom bands along the top and bottom edges.
    for (const QRect& band : {QRect(0, 0, width, LightBand), QRect(0, height - LightBand, width, LightBand)})
        p.fillRect(band, QColor::fromRgb(Theme::PlateBottom));
    // Dark lines just inside the bands: at y = 8 below the top band, and at y = height − 9 above
    // the bottom band, which starts at height − 8.
    p.fillRect(QRect(0, LightBand, width, 1), QColor::fromRgb(Theme::SlateEdge));
    p.fillRect(QRect(0, height - LightBand - 1, width, 1), QColor::fromRgb(Theme::SlateEdge));

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering::font(Theme::Sans, HeadlinePixels, true, HeadlineSpacing));
    // Centred in the box spanning y = 24 to 74 across the full width, with SlateEdge and
    // HeadlineShadow as the last two arguments.
    Lettering::raised(p, QRectF(0, HeadlineTop, width, HeadlineHeight), Qt::AlignCenter, toQString(text.headline),
                      QColor::fromRgb(text.headlineColor), QColor::fromRgb(Theme::SlateEdge), HeadlineShadow);
    p.setFont(Lettering::font(Theme::Sans, LinePixels, true, LineSpacing));
    p.setPen(Qt::white);
    // Centred in the box spanning y = 88 to 106.
    p.drawText(QRectF(0, LineTop, width, LineHeight), Qt::AlignCenter, toQString(text.line));

    // The key's top-left corner is the top-left corner of ResultCloseHoverPlace converted to
    // pixels.
    CloseKey::paint(p, ResultCloseHoverPlace.toPixelRect().topLeft());
    return image;
}
