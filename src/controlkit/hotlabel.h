#pragma once
// A label of the game's windows as the player's mouse meets it: it takes clicks, double clicks
// and moves over its whole rectangle (transparent or not, captioned or not), keeps them to itself,
// and lets them through to what lies beneath while it is disabled.

#include "controlkit/labeldesign.h"

#include <QLabel>

#include <cstdint>

// A label design's font, and its colour in a complete palette: built once and shared by every
// label drawn alike (both are implicitly shared).
struct LabelLook {
    QFont font;
    QPalette palette;
};

class HotLabel : public QLabel {
    Q_OBJECT
public:
    HotLabel(QWidget* parent, std::string_view name, const Twips& place);
    // A captioned label of a window design, in its font, colour and alignment.
    HotLabel(QWidget* parent, const LabelDesign& design);
    // The same in a look built beforehand from the design's font and colour.
    HotLabel(QWidget* parent, const LabelDesign& design, const LabelLook& look);

    // Shows one of the game's pictures, read when the label is first shown: most pictures wait
    // hidden for a highlight or a menu, and a window should not pay for them at start-up.
    void setPicture(std::string_view name);

signals:
    void clicked();
    void doubleClicked();
    void mouseMoved(std::int16_t button, std::int16_t shift, float x, float y);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadPicture();
    int captionDrop();

    static constexpr int NotMeasured = -1;

    bool m_pressed = false;
    int m_drop = NotMeasured; // how far the caption is drawn lower, in the label's font
    std::string_view m_pictureName;
};

// The game's font for a design's font: the family name is kept as designed even where the
// machine substitutes another face for it.
QFont gameFont(const FontDesign& design);
// The same for a caption of the game's own: drawn in its face alone.
QFont captionFont(const FontDesign& design);
QColor gameColor(std::uint32_t bgr);
// A label's look: the design's font and colour; disabled, it is greyed as the platform greys it.
LabelLook labelLook(const FontDesign& font, std::uint32_t color);
// Gives a label's palette its caption colour, leaving the disabled grey alone.
void setCaptionColor(QPalette& palette, const QColor& color);
// Makes the game's typefaces known where the machine has them, and maps the rest to close faces.
void registerGameFonts();
