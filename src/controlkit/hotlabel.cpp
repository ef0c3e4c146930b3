#include "controlkit/hotlabel.h"

#include "controlkit/inputstate.h"
#include "controlkit/pictures.h"
#include "controlkit/colors.h"
#include "controlkit/strings.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <qpa/qplatformfontdatabase.h>

#include <algorithm>

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double DesignDotsPerInch = 96.0;

// Arial Black's ascent, 2254 of its 2048 units to the em: a caption's baseline lies this far
// below its label's top. The stand-ins' ascents are smaller and would set the digits high.
constexpr double ArialBlackAscentEm = 2254.0 / 2048.0;
const QString ArialBlack = QStringLiteral("Arial Black");

// Typefaces the game names; where one is missing, a symbol caption is drawn as its shape.
enum class Symbol { None, PlayTriangle, DownArrow };

struct SymbolFallback {
    std::string_view family;
    std::string_view caption;
    Symbol symbol;
};

constexpr SymbolFallback SymbolFallbacks[] = {
    {"Webdings", "4", Symbol::PlayTriangle},
    {"Wingdings 3", "q", Symbol::DownArrow},
};

bool familyInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool arialBlackInstalled()
{
    static const bool installed = familyInstalled(ArialBlack);
    return installed;
}

// How far a caption in this font is drawn lower so that a stand-in's baseline lies where the
// designed face's would: the labels keep their designed places, their captions their height.
int standInDrop(const QFont& font)
{
    if (font.family() != ArialBlack || arialBlackInstalled())
        return 0;
    // Measured in the stand-in alone: a merged font's ascent is its first face's anyway, and
    // merging would look up the faces behind it, which the empty squares never need.
    QFont standIn = font;
    standIn.setStyleStrategy(QFont::NoFontMerging);
    return std::max(0, qRound(ArialBlackAscentEm * font.pixelSize() - QFontMetricsF(standIn).ascent()));
}

Symbol symbolToDraw(const QLabel& label)
{
    for (const auto& fallback : SymbolFallbacks) {
        const QString family = toQString(fallback.family);
        if (label.font().family() == family && label.text() == toQString(fallback.caption))
            return familyInstalled(family) ? Symbol::None : fallback.symbol;
    }
    return Symbol::None;
}

// The target platform's colours for a disabled caption: grey, over a light copy one pixel down
// and to the right, as if etched into the window.
constexpr std::uint32_t DisabledTextColor = 0x808080;
constexpr std::uint32_t DisabledEtchColor = 0xFFFFFF;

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

// The caption, or the symbol standing in for it, in one colour within box.
void drawCaption(QPainter& painter, const QLabel& label, Symbol symbol, const QRect& box, const QColor& color)
{
    if (symbol != Symbol::None) {
        drawSymbol(painter, symbol, box, color);
        return;
    }
    // Laid out as QLabel lays out a plain caption: in the direction of its text.
    const bool rightToLeft = label.text().isRightToLeft();
    const int flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label.alignment())
        | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight)
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
    painter.setPen(color);
    painter.drawText(box, flags, label.text());
}

} // namespace

HotLabel::HotLabel(QWidget* parent, std::string_view name, const Twips& place)
    : QLabel(parent)
{
    setObjectName(toQString(name));
    setGeometry(place.toPixelRect());
    setMouseTracking(true);
    // A label keeps the mouse to itself: what lies beneath never sees it.
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(false);
}

HotLabel::HotLabel(QWidget* parent, const LabelDesign& design)
    : HotLabel(parent, design, labelLook(design.font, design.color))
{
}

HotLabel::HotLabel(QWidget* parent, const LabelDesign& design, const LabelLook& look)
    : HotLabel(parent, design.name, design.place)
{
    setFont(look.font);
    setPalette(look.palette);
    setAlignment((design.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setWordWrap(true);
    setText(toQString(design.caption));
}

void HotLabel::setPicture(std::string_view name)
{
    m_pictureName = name;
    if (isVisible())
        loadPicture();
}

void HotLabel::loadPicture()
{
    if (!m_pictureName.empty() && pixmap().isNull())
        setPixmap(QPixmap::fromImage(gamePicture(m_pictureName)));
}

void HotLabel::showEvent(QShowEvent* event)
{
    loadPicture();
    QLabel::showEvent(event);
}

void HotLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void HotLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    emit released();
    if (click)
        emit clicked();
}

void HotLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is the double click alone: its release clicks nothing,
    // or a quick second click on a key would undo or repeat the first.
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void HotLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(buttonState(event->buttons()), shiftState(event->modifiers()),
                    float(event->position().x()), float(event->position().y()));
}

void HotLabel::changeEvent(QEvent* event)
{
    // A disabled label takes no mouse input: the control beneath it gets the mouse instead.
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    if (event->type() == QEvent::FontChange)
        m_drop = NotMeasured;
    QLabel::changeEvent(event);
}

void HotLabel::paintEvent(QPaintEvent* event)
{
    // Most labels are bare: hot areas over the drawn keys and the empty squares. They draw
    // nothing of their own (a fill is the widget's background, painted before this), so they
    // need no painter.
    if (text().isEmpty() && pixmap().isNull() && frameShape() == QFrame::NoFrame)
        return;
    const Symbol symbol = symbolToDraw(*this);
    const int drop = text().isEmpty() ? 0 : captionDrop();
    if (symbol == Symbol::None && drop == 0 && (isEnabled() || text().isEmpty())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this); // the background, where the label has one, is already painted
    const QRect box = contentsRect().adjusted(0, drop, 0, 0);
    // A disabled caption is etched, as the platform draws it; Qt's styles here would draw it flat.
    if (!isEnabled())
        drawCaption(painter, *this, symbol, box.translated(1, 1), palette().color(QPalette::Disabled, QPalette::Light));
    drawCaption(painter, *this, symbol, box, palette().color(QPalette::WindowText));
}

int HotLabel::captionDrop()
{
    // Measured when a caption is first drawn in a font, not when the font is set: most labels
    // in a stand-in's font are empty squares, which need not load the face at start.
    if (m_drop == NotMeasured)
        m_drop = standInDrop(font());
    return m_drop;
}

QFont gameFont(const FontDesign& design)
{
    QFont font(toQString(design.family));
    // Sizes are designed in points at 96 dots per inch; pixel sizes keep them on every screen.
    font.setPixelSize(qRound(design.points * DesignDotsPerInch / PointsPerInch));
    font.setBold(design.bold);
    // The heavy face stands in where the machine has no "Arial Black".
    if (design.family == "Arial Black" && !arialBlackInstalled())
        font.setWeight(QFont::Black);
    return font;
}

QFont captionFont(const FontDesign& design)
{
    QFont font = gameFont(design);
    // A designed caption is one of the game's own texts, all of whose characters its face has:
    // Qt need not line up other faces behind it, a full search of the machine's fonts apiece.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QColor gameColor(std::uint32_t bgr)
{
    return QColor::fromRgb(fromBgr(bgr));
}

LabelLook labelLook(const FontDesign& font, std::uint32_t color)
{
    // The look fixes every role, its colour over a label's usual palette, so each label takes it
    // whole and shares it: a palette that leaves roles open is merged with the window's for every
    // label, 63 brushes copied apiece. The game never changes a window's palette, and a label
    // draws only with its text colour (and its fill, where the board gives it one).
    LabelLook look{captionFont(font), QApplication::palette("QLabel")};
    setCaptionColor(look.palette, gameColor(color));
    look.palette.setColor(QPalette::Disabled, QPalette::WindowText, gameColor(DisabledTextColor));
    look.palette.setColor(QPalette::Disabled, QPalette::Light, gameColor(DisabledEtchColor));
    look.palette.setResolveMask(~QPalette::ResolveMask(0));
    return look;
}

void setCaptionColor(QPalette& palette, const QColor& color)
{
    // The disabled group keeps its grey: a disabled caption shows no colour of its own.
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
}

void registerGameFonts()
{
    // Debian's fonts-wine ships Webdings outside fontconfig's path. Its Tahoma and MS Sans Serif
    // are left out on purpose: that Tahoma's bold has no more ink than its regular, and that
    // MS Sans Serif is a bitmap face with no bold at all, so every bold caption came out thin.
    const QString webdings = QStringLiteral("/usr/share/wine/fonts/webdings.ttf");
    if (QFile::exists(webdings))
        QFontDatabase::addApplicationFont(webdings);
    const QStringList sans{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    // The captions' faces go to a smooth sans with a real bold, first the one as narrow as they
    // are, so that every caption keeps to its label.
    const QStringList captionSans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const std::pair<const char*, const QStringList&> standIns[] = {
        {"Arial Black", sans}, {"Tahoma", captionSans}, {"MS Sans Serif", captionSans}, {"Imprint MT Shadow", sans}};
    for (const auto& [family, faces] : standIns) {
        const QString designed = QString::fromLatin1(family);
        if (familyInstalled(designed))
            continue;
        QFont::insertSubstitutions(designed, faces);
        // Qt tries the substitutes only after it has sorted every font of the machine for the
        // missing family; as another name of the first stand-in there, the family is found at once.
        const auto standIn = std::find_if(faces.begin(), faces.end(), familyInstalled);
        if (standIn != faces.end())
            QPlatformFontDatabase::registerAliasToFontFamily(*standIn, designed);
    }
}
