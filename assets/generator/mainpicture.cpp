/*
 * Paints the main window's background at the size of the main client area. MainPicture::paint
 * calls its helpers in a fixed order, each drawing over the last: the slate gradient body, the
 * title strip with its marks, the heading, the tray behind the number pad, the board, the
 * difficulty field, the option frame, the keys shown at start, and finally the status strip across
 * the bottom. Every place comes from the design and hover tables, converted to pixels.
 */
#include "mainpicture.h"

#include "keyfaces.h"
#include "lettering.h"
#include "shapes.h"
#include "theme.h"
#include "titlestrip.h"

#include "app/shelldesign.h"
#include "board/boarddesign.h"
#include "checking/checkingdesign.h"
#include "controlkit/strings.h"
#include "generator/generatordesign.h"
#include "hover/hovertable.h"

#include <QPainter>

namespace {

constexpr int FrameWidth = 3;
constexpr QPoint BoardShadowOffset{3, 3};
constexpr int HeadingPixels = 21;
constexpr qreal HeadingSpacing = 1.5;
constexpr int TrayMargin = 5;
constexpr qreal TrayRadius = 6;
constexpr int FieldRadius = 3;
constexpr int RuleGap = 6;
constexpr int OptionsHeadingPixels = 11;
constexpr qreal OptionsHeadingSpacing = 2.5;
constexpr int OptionsHeadingHeight = 16;
constexpr int StatusBandMargin = 5;
constexpr std::string_view OptionsHeading = "OPTIONS";

QRect clientRect()
{
    return MainClientArea.toPixelRect();
}

QRect labelRect(int square)
{
    return squareLabelPlace(square).toPixelRect();
}

QRect boardRect()
{
    // Uniting the first and last squares' labels covers the whole board, because squares are
    // numbered row by row from the top-left, as paintBoard's gap arithmetic also relies on.
    return labelRect(1) | labelRect(SquareCount);
}

int hotBottom(std::string_view hotArea)
{
    for (const HoverKey& key : HoverKeys)
        if (key.hotArea == hotArea)
            return key.hotPlace.toPixelRect().bottom();
    // A hot area not found in the table yields 0, which would put the heading box's top at 1.
    return 0;
}

void paintBody(QPainter& p)
{
    Shapes::verticalFill(p, clientRect(), Theme::SlateTop, Theme::SlateBottom);
}

void paintTitleStrip(QPainter& p)
{
    TitleStrip::paint(p, DragStripPlace.toPixelRect() & clientRect(), toQString(MainCaption));
    TitleStrip::mark(p, AboutKeyPlace.toPixelRect(), TitleMark::Question);
    TitleStrip::mark(p, MinimizeKeyPlace.toPixelRect(), TitleMark::LowBar);
    TitleStrip::mark(p, CloseMarkPlace.toPixelRect(), TitleMark::Cross);
}

void paintHeading(QPainter& p)
{
    const QRect board = boardRect();
    // The heading fills the gap from just below the New Game hot area down to the top of the
    // board's frame.
    const int top = hotBottom("lblNewGame") + 1;
    const QRect box(board.left(), top, board.width(), board.top() - FrameWidth - top);
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering::font(Theme::Sans, HeadingPixels, true, HeadingSpacing));
    Lettering::raised(p, box, Qt::AlignCenter, toQString(MainCaption), QColor::fromRgb(Theme::Heading),
                      QColor::fromRgba(Theme::Shadow), QPointF(1, 2));
    p.restore();
}

// Thin rules show through the one-pixel gaps between squares of a box, ink through the
// two-pixel gaps between boxes and around the board.
void paintBoard(QPainter& p)
{
    const QRect board = boardRect();
    const QRect frame = board.adjusted(-FrameWidth, -FrameWidth, FrameWidth, FrameWidth);
    // The shadow goes first, so the frame covers all of it except the strip FrameWidth-offset
    // pixels to the right and below.
    p.fillRect(frame.translated(BoardShadowOffset), QColor::fromRgba(Theme::Shadow));
    p.fillRect(frame, QColor::fromRgb(Theme::Ink));
    // The whole board is filled with the thin-rule color, and the squares painted later cover it,
    // so the color shows only in the gaps.
    p.fillRect(board, QColor::fromRgb(Theme::ThinRule));
    // Boundaries fall after every BoxSide-th row and column below BoardSide: with BoxSide 3 and
    // BoardSide 9 they are 3 and 6.
    for (int boundary = BoxSide; boundary < BoardSide; boundary += BoxSide) {
        const int leftOfGap = labelRect(boundary).right() + 1;
        const int rightOfGap = labelRect(boundary + 1).left();
        p.fillRect(QRect(leftOfGap, board.top(), rightOfGap - leftOfGap, board.height()), QColor::fromRgb(Theme::Ink));
        // boundary * BoardSide is the last square of row boundary, so this measures the horizontal
        // gap between that row and the next one.
        const int aboveGap = labelRect(boundary * BoardSide).bottom() + 1;
        const int belowGap = labelRect(boundary * BoardSide + 1).top();
        p.fillRect(QRect(board.left(), aboveGap, board.width(), belowGap - aboveGap), QColor::fromRgb(Theme::Ink));
    }
    for (int n = 1; n <= SquareCount; ++n) {
        // The sum of box row and box column picks the shade, so neighbouring boxes alternate like
        // a chequerboard.
        const int box = squareRow(n) / BoxSide + squareColumn(n) / BoxSide;
        p.fillRect(labelRect(n), QColor::fromRgb(box % 2 == 0 ? Theme::Cream : Theme::CreamShade));
    }
}

void paintTray(QPainter& p, const QRect& around)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(Theme::TrayEdge), 1));
    p.setBrush(QColor::fromRgb(Theme::TrayFill));
    // The tray reaches TrayMargin pixels past the plates on every side and is inset half a pixel
    // so its one-pixel edge stays sharp.
    p.drawRoundedRect(
        QRectF(around.adjusted(-TrayMargin, -TrayMargin, TrayMargin, TrayMargin)).adjusted(0.5, 0.5, -0.5, -0.5),
        TrayRadius, TrayRadius);
    p.restore();
}

void paintPadTray(QPainter& p)
{
    // A default QRect is null, and uniting with a null rect yields the other one, so pad ends as
    // the bounding box of all pad plates.
    QRect pad;
    for (const HoverKey& key : HoverKeys)
        if (KeyFaces::face(key.hotArea).kind == KeyKind::Pad)
            pad |= KeyFaces::plate(key);
    paintTray(p, pad);
}

void paintKeys(QPainter& p)
{
    for (const HoverKey& key : HoverKeys)
        if (key.shownAtStart)
            KeyFaces::paint(p, key, KeyLook::Ordinary, {});
}

// The right column takes the level menu's width.
QRect rightColumn()
{
    return MenuBackdropPlace.toPixelRect();
}

// The level name and the menu opener sit in a cream field from which the level menu hangs, so
// the dark red name reads as well as the light grey "Difficulty:" above it on the slate.
void paintDifficultyField(QPainter& p)
{
    const QRect name = DifficultyNameDesign.place.toPixelRect() | MenuOpenerDesign.place.toPixelRect();
    const QRect column = rightColumn();
    // The field spans the menu column's width, from one pixel above the name down to the top of
    // the menu backdrop.
    const QRect field(column.left(), name.top() - 1, column.width(), column.top() - (name.top() - 1));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(Theme::PlateEdge), 1));
    p.setBrush(QColor::fromRgb(Theme::Cream));
    p.drawRoundedRect(QRectF(field).adjusted(0.5, 0.5, -0.5, -0.5), FieldRadius, FieldRadius);
    p.restore();
}

// A heading over two rules that frame both options with their captions.
void paintOptionFrame(QPainter& p)
{
    const QRect area = PencilBoxPlace.toPixelRect() | PencilCaptionDesign.place.toPixelRect()
                       | AutoCheckBoxPlace.toPixelRect() | AutoCheckCaptionDesign.place.toPixelRect();
    const QRect column = rightColumn();
    const int topRule = area.top() - RuleGap;
    const int bottomRule = area.bottom() + RuleGap;
    // Each rule is a Muted line over a SlateEdge line, forming a two-pixel engraved rule.
    for (int y : {topRule, bottomRule}) {
        p.fillRect(QRect(column.left(), y, column.width(), 1), QColor::fromRgb(Theme::Muted));
        p.fillRect(QRect(column.left(), y + 1, column.width(), 1), QColor::fromRgb(Theme::SlateEdge));
    }
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering::font(Theme::Sans, OptionsHeadingPixels, true, OptionsHeadingSpacing));
    // The heading box ends one pixel above the top rule.
    const QRect heading(column.left(), topRule - OptionsHeadingHeight - 1, column.width(), OptionsHeadingHeight);
    Lettering::raised(p, heading, Qt::AlignCenter, toQString(OptionsHeading), QColor::fromRgb(Theme::Heading),
                      QColor::fromRgb(Theme::SlateEdge));
    p.restore();
}

void paintStatusStrip(QPainter& p)
{
    const QRect all = clientRect();
    // The band starts StatusBandMargin pixels above the first status caption and runs down to the
    // client area's last row.
    const int top = StatusCaptions.front().place.toPixelRect().top() - StatusBandMargin;
    const QRect band(all.left(), top, all.width(), all.bottom() + 1 - top);
    Shapes::verticalFill(p, band, Theme::StripTop, Theme::StripBottom);
    p.fillRect(QRect(band.left(), band.top(), band.width(), 1), QColor::fromRgb(Theme::StripEdge));
}

} // namespace

QImage MainPicture::paint()
{
    QImage image(clientRect().size(), QImage::Format_RGB32);
    QPainter p(&image);
    paintBody(p);
    paintTitleStrip(p);
    paintHeading(p);
    paintPadTray(p);
    paintBoard(p);
    paintDifficultyField(p);
    paintOptionFrame(p);
    paintKeys(p);
    paintStatusStrip(p);
    return image;
}
