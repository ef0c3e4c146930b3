/*
 * Paints the About window's picture into an RGB image the size of the About client area, filled
 * with slate. The title strip and its cross mark come first. Then come the game's name, the rules
 * section and the keys section, and each section heading gets a one-pixel rule under it from
 * paintSection. paintKeys lays the About help lines out in a grid of KeysPerRow columns, each cell
 * holding a key plate with its help text wrapped beneath it. The ordinary CLOSE key is drawn last,
 * at the place of its hover picture.
 */
#include "aboutpicture.h"

#include "closekey.h"
#include "keyfaces.h"
#include "lettering.h"
#include "theme.h"
#include "titlestrip.h"

#include "app/aboutdesign.h"
#include "app/shelldesign.h"
#include "controlkit/strings.h"

#include <QPainter>

#include <string_view>

namespace {

constexpr std::string_view RulesHeading = "HOW TO PLAY";
constexpr std::string_view Rules =
    "Fill every empty square with a digit from 1 to 9 so that each digit stands only once in every "
    "row, every column and every 3 x 3 box. To place a digit, select its square and type the digit "
    "on the keyboard, or click it on the number pad left of the board.";
constexpr std::string_view KeysHeading = "THE KEYS";

// Every top is an absolute y position in the picture's pixels; Margin insets headings, rules and
// text from both sides of the picture.
constexpr int Margin = 40;
constexpr int NameTop = 38;
constexpr int NameHeight = 40;
constexpr int NamePixels = 30;
constexpr qreal NameSpacing = 2;
constexpr int SectionPixels = 12;
constexpr qreal SectionSpacing = 3;
constexpr int SectionHeight = 18;
constexpr int RulesHeadingTop = 102;
constexpr int RulesTop = 128;
constexpr int RulesHeight = 70;
constexpr int RulesPixels = 14;
constexpr int KeysHeadingTop = 228;
constexpr int KeyRowsTop = 266;
constexpr int KeyRowPitch = 112;
constexpr int KeysPerRow = 4;
constexpr int HelpGap = 8;
constexpr int HelpHeight = 56;
constexpr int HelpPixels = 12;
constexpr int HelpSideInset = 6;

QColor paper()
{
    return QColor::fromRgb(Theme::Paper);
}

void paintSection(QPainter& p, int top, std::string_view title, int width)
{
    p.setFont(Lettering::font(Theme::Sans, SectionPixels, true, SectionSpacing));
    // The box spans the width between the margins: for a client 480 pixels wide it starts at x =
    // 40 and is 400 pixels wide.
    const QRect box(Margin, top, width - 2 * Margin, SectionHeight);
    Lettering::raised(p, box, Qt::AlignLeft | Qt::AlignVCenter, toQString(title), QColor::fromRgb(Theme::Heading),
                      QColor::fromRgb(Theme::SlateEdge));
    // QRect::bottom() is the box's last pixel row, so the rule lies two pixels below the box, one
    // pixel thick and as wide as the box.
    p.fillRect(QRect(box.left(), box.bottom() + 2, box.width(), 1), QColor::fromRgb(Theme::Muted));
}

void paintKeys(QPainter& p, int width)
{
    // Every help key gets the wide plate's size, and one size serves the whole loop.
    const QSize plateSize = KeyFaces::plateSize(KeyKind::Wide);
    const int columnWidth = (width - 2 * Margin) / KeysPerRow;
    p.setFont(Lettering::font(Theme::Sans, HelpPixels, false));
    for (std::size_t i = 0; i < AboutHelpLines.size(); ++i) {
        const HelpLine& line = AboutHelpLines[i];
        // Help lines fill the grid row by row: with four per row, the line at index 5 lands in
        // column 1 of row 1.
        const int column = int(i) % KeysPerRow;
        const int row = int(i) / KeysPerRow;
        const QRect cell(Margin + column * columnWidth, KeyRowsTop + row * KeyRowPitch, columnWidth, KeyRowPitch);
        // The plate is centred across its cell and sits on the cell's top; the help text starts
        // HelpGap pixels under the plate's last row.
        const QRect plate(QPoint(cell.left() + (cell.width() - plateSize.width()) / 2, cell.top()), plateSize);
        // faceWithWord throws std::logic_error when no face carries line.key, and main reports
        // that and exits with 1.
        KeyFaces::paint(p, KeyFaces::faceWithWord(line.key), plate, KeyLook::Ordinary);
        p.setPen(paper());
        p.drawText(
            QRect(cell.left() + HelpSideInset, plate.bottom() + HelpGap, cell.width() - 2 * HelpSideInset, HelpHeight),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, toQString(line.help));
    }
}

} // namespace

QImage AboutPicture::paint()
{
    const QRect client = AboutClientArea.toPixelRect();
    QImage image(client.size(), QImage::Format_RGB32);
    image.fill(Theme::Slate);
    QPainter p(&image);
    const int width = client.width();

    // Intersecting with the client area keeps the strip from being drawn outside the picture.
    TitleStrip::paint(p, AboutDragStripPlace.toPixelRect() & client, toQString(AboutCaption));
    TitleStrip::mark(p, AboutCloseMarkPlace.toPixelRect() & client, TitleMark::Cross);

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering::font(Theme::Sans, NamePixels, true, NameSpacing));
    // The name is centred across the full width, and its shadow is displaced one pixel right and
    // two down.
    Lettering::raised(p, QRect(0, NameTop, width, NameHeight), Qt::AlignCenter, toQString(MainCaption),
                      QColor::fromRgb(Theme::Heading), QColor::fromRgb(Theme::SlateEdge), QPointF(1, 2));

    paintSection(p, RulesHeadingTop, RulesHeading, width);
    p.setFont(Lettering::font(Theme::Sans, RulesPixels, false));
    p.setPen(paper());
    p.drawText(QRect(Margin, RulesTop, width - 2 * Margin, RulesHeight),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQString(Rules));

    paintSection(p, KeysHeadingTop, KeysHeading, width);
    paintKeys(p, width);

    // The ordinary CLOSE key goes at the top-left of its hover place, where the hover picture is
    // later shown over it.
    CloseKey::paint(p, AboutCloseHoverPlace.toPixelRect().topLeft());
    return image;
}
