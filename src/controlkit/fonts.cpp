#include "controlkit/fonts.h"

#include "controlkit/strings.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double DesignDotsPerInch = 96.0;

constexpr std::string_view ArialBlack = "Arial Black";
constexpr std::string_view Webdings = "Webdings";
// Arial Black's ascent, 2254 of its 2048 units to the em: a caption's baseline lies this far
// below its label's top. The stand-ins' ascents are smaller and would set the digits high.
constexpr double ArialBlackAscentEm = 2254.0 / 2048.0;

struct StandIn {
    std::string_view family;
    std::array<std::string_view, 2> faces; // the first the machine has draws the family
};

// Smooth sans faces with a real bold. The captions go first to Liberation Sans, as narrow as
// the faces they were designed in; the heavy digits to the rounder DejaVu Sans.
constexpr StandIn StandIns[] = {
    {ArialBlack, {"DejaVu Sans", "Liberation Sans"}},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Imprint MT Shadow", {"DejaVu Sans", "Liberation Sans"}},
};

struct SymbolFallback {
    std::string_view family;
    std::string_view caption;
    Symbol symbol;
};

constexpr SymbolFallback SymbolFallbacks[] = {
    {Webdings, "4", Symbol::PlayTriangle},
    {"Wingdings 3", "q", Symbol::DownArrow},
};

// The smallest size a caption is narrowed to; below it the letters stop being readable.
constexpr int SmallestCaptionPixels = 8;
// Room enough below a caption for any number of its lines.
constexpr int Unbounded = 1 << 20;

// The machine's families, read once, and again only after the application's own fonts change.
const QStringList& installedFamilies()
{
    static std::optional<QStringList> families;
    static bool watching = false;
    if (!watching) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { families.reset(); });
        watching = true;
    }
    if (!families)
        families = QFontDatabase::families();
    return *families;
}

bool installed(const QString& family)
{
    return installedFamilies().contains(family, Qt::CaseInsensitive);
}

bool installed(std::string_view family)
{
    return installed(toQString(family));
}

bool fits(const QFont& font, const QString& caption, const QSize& box, int lines, int flags)
{
    const QFontMetrics metrics(font);
    const QRect room(0, 0, box.width(), Unbounded);
    const QRect needed = metrics.boundingRect(room, flags, caption);
    const QRect designed = metrics.boundingRect(room, flags, QStringLiteral("x\n").repeated(lines - 1) + u'x');
    // A glyph's ink may reach a little beyond its advance: the last column stays clear for it.
    return needed.width() < box.width() && needed.height() <= std::min(designed.height(), box.height());
}

// The faces of the font's family drawn narrower, of the same weight and slant, if the machine
// has any. Named by style, so Qt draws the face as it is rather than squeeze another.
std::vector<QFont> condensedFaces(const QFont& font)
{
    const QFontInfo drawn(font);
    const QString family = drawn.family();
    std::vector<QFont> faces;
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool narrow = style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive)
                            || style.contains(QLatin1String("Narrow"), Qt::CaseInsensitive);
        const QFont face = QFontDatabase::font(family, style, 12); // any size: only the style is read
        if (!narrow || face.style() != drawn.style() || face.weight() != drawn.weight())
            continue;
        QFont condensed = font;
        condensed.setFamily(family);
        condensed.setStyleName(style);
        faces.push_back(condensed);
    }
    return faces;
}

} // namespace

void registerGameFonts()
{
    // Debian's fonts-wine ships Webdings outside fontconfig's path. Its Tahoma and MS Sans Serif
    // are left out on purpose: that Tahoma's bold has no more ink than its regular, and that
    // MS Sans Serif is a bitmap face with no bold at all, so a bold caption in either looks thin.
    const QString file = QStringLiteral("/usr/share/wine/fonts/webdings.ttf");
    if (!installed(Webdings) && QFile::exists(file))
        QFontDatabase::addApplicationFont(file);
}

// A font is built with the family that draws it, not with the designed name: Qt would look for a
// missing family's substitutes only after sorting every font of the machine for it.
QString drawnFamily(std::string_view designed)
{
    const QString family = toQString(designed);
    if (installed(family))
        return family;
    for (const StandIn& standIn : StandIns) {
        if (standIn.family != designed)
            continue;
        for (std::string_view face : standIn.faces) {
            if (installed(face))
                return toQString(face);
        }
    }
    // A symbol face, or a machine with none of the stand-ins: Qt's own choice.
    return family;
}

QFont gameFont(const FontDesign& design)
{
    QFont font(drawnFamily(design.family));
    // Sizes are designed in points at 96 dots per inch; pixel sizes keep them on every screen.
    font.setPixelSize(qRound(design.points * DesignDotsPerInch / PointsPerInch));
    font.setBold(design.bold);
    if (design.family == ArialBlack && !installed(ArialBlack))
        font.setWeight(QFont::Black);
    return font;
}

QFont captionFont(const FontDesign& design)
{
    QFont font = gameFont(design);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

int baselineDrop(std::string_view family, const QFont& font)
{
    if (family != ArialBlack || installed(ArialBlack))
        return 0;
    // Measured in the stand-in alone: a merged font's ascent is its first face's anyway, and
    // merging would look up the faces behind it, which the empty squares never need.
    QFont standIn = font;
    standIn.setStyleStrategy(QFont::NoFontMerging);
    return std::max(0, qRound(ArialBlackAscentEm * font.pixelSize() - QFontMetricsF(standIn).ascent()));
}

Symbol missingSymbol(std::string_view family, const QString& caption)
{
    for (const SymbolFallback& fallback : SymbolFallbacks) {
        if (family == fallback.family && caption == toQString(fallback.caption))
            return installed(family) ? Symbol::None : fallback.symbol;
    }
    return Symbol::None;
}

void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& color)
{
    // The glyph occupies the middle of the label, about as tall as the caption's letters.
    const double side = std::min(box.width(), box.height()) * 0.6;
    const QRectF glyph(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QPainterPath path;
    if (symbol == Symbol::PlayTriangle) {
        path.moveTo(glyph.topLeft());
        path.lineTo(glyph.right(), glyph.center().y());
        path.lineTo(glyph.bottomLeft());
    } else {
        path.moveTo(glyph.topLeft());
        path.lineTo(glyph.topRight());
        path.lineTo(glyph.center().x(), glyph.bottom());
    }
    path.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
}

QFont fittedFont(const QFont& font, const QString& caption, const QSize& box, int lines, int flags)
{
    if (fits(font, caption, box, lines, flags))
        return font;
    // The designed size is kept as long as a narrower face can keep it.
    std::vector<QFont> faces = condensedFaces(font);
    if (faces.empty())
        faces.push_back(font);
    QFont smallest = faces.back();
    for (int pixels = font.pixelSize(); pixels >= SmallestCaptionPixels; --pixels) {
        for (QFont& face : faces) {
            face.setPixelSize(pixels);
            if (fits(face, caption, box, lines, flags))
                return face;
            smallest = face;
        }
    }
    return smallest;
}
