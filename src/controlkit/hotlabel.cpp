#include "controlkit/hotlabel.h"

#include "controlkit/colors.h"
#include "controlkit/fonts.h"
#include "controlkit/pictures.h"
#include "controlkit/strings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// The target platform's colours for a disabled caption: grey, over a light copy one pixel down
// and to the right, as if etched into the window.
constexpr std::uint32_t DisabledTextColor = 0x808080;
constexpr std::uint32_t DisabledEtchColor = 0xFFFFFF;

// The caption, or the symbol standing in for it, in one colour within box.
void drawCaption(QPainter& painter, const QLabel& label, Symbol symbol, const QRect& box, int flags,
                 const QColor& color)
{
    if (symbol != Symbol::None) {
        drawSymbol(painter, symbol, box, color);
        return;
    }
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
    m_fontDesign = design.font;
    m_lines = design.lines;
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
    emit mouseMoved();
}

void HotLabel::changeEvent(QEvent* event)
{
    // A disabled label takes no mouse input: the control beneath it gets the mouse instead.
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    if (event->type() == QEvent::FontChange)
        m_look.measured = false;
    QLabel::changeEvent(event);
}

void HotLabel::resizeEvent(QResizeEvent* event)
{
    m_look.measured = false;
    QLabel::resizeEvent(event);
}

QString HotLabel::fontName() const
{
    return toQString(m_fontDesign.family);
}

void HotLabel::setFontName(std::string_view family)
{
    m_fontDesign.family = family;
    QFont font = this->font();
    font.setFamily(drawnFamily(family));
    setFont(font);
}

void HotLabel::paintEvent(QPaintEvent* event)
{
    // Most labels are bare: hot areas over the drawn keys and the empty squares. They draw
    // nothing of their own (a fill is the widget's background, painted before this), so they
    // need no painter.
    if (text().isEmpty() && pixmap().isNull() && frameShape() == QFrame::NoFrame)
        return;
    const Symbol symbol = missingSymbol(m_fontDesign.family, text());
    const CaptionLook& look = captionLook();
    const QRect captionBox = this->captionBox();
    if (symbol == Symbol::None && look.drop == 0 && look.font == font() && captionBox == contentsRect()
        && (isEnabled() || text().isEmpty())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this); // the background, where the label has one, is already painted
    painter.setFont(look.font);
    const QRect box = captionBox.adjusted(0, look.drop, 0, 0);
    const int flags = textFlags();
    // A disabled caption is etched, as the platform draws it; Qt's styles here would draw it flat.
    if (!isEnabled())
        drawCaption(painter, *this, symbol, box.translated(1, 1), flags,
                    palette().color(QPalette::Disabled, QPalette::Light));
    drawCaption(painter, *this, symbol, box, flags, palette().color(QPalette::WindowText));
}

const HotLabel::CaptionLook& HotLabel::captionLook() const
{
    const bool fitted = m_lines > 0 && missingSymbol(m_fontDesign.family, text()) == Symbol::None;
    if (m_look.measured && (!fitted || m_look.caption == text()))
        return m_look;
    m_look.caption = text();
    m_look.font =
        fitted && !text().isEmpty() ? fittedFont(font(), text(), captionBox().size(), m_lines, textFlags()) : font();
    m_look.drop = baselineDrop(m_fontDesign.family, m_look.font);
    m_look.measured = true;
    return m_look;
}

void HotLabel::endCaptionAt(int x)
{
    m_captionEnd = x;
    m_look.measured = false;
    update();
}

QRect HotLabel::captionBox() const
{
    QRect box = contentsRect();
    if (m_captionEnd > box.left() && m_captionEnd < box.right())
        box.setRight(m_captionEnd);
    return box;
}

int HotLabel::textFlags() const
{
    // Laid out as QLabel lays out a plain caption: in the direction of its text.
    const bool rightToLeft = text().isRightToLeft();
    return QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())
           | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) | (wordWrap() ? Qt::TextWordWrap : 0);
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
