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

    // The font's name as the design gives it, whatever face draws it.
    QString fontName() const;
    // Only the name changes: size, weight and the rest of the look stay. family: a name of the
    // design tables, which live as long as the program.
    void setFontName(std::string_view family);
    // The font the caption is drawn in: the label's font, or a narrower one where the caption
    // would not fit in its designed lines.
    QFont drawnFont() const { return captionLook().font; }
    // A neighbour stands inside the label from column x on (label coordinates): the caption is
    // laid out, and narrowed where needed, as in a label whose last column is x, which a caption
    // always keeps clear.
    void endCaptionAt(int x);

signals:
    void clicked();
    void doubleClicked();
    // The handlers of a move read neither the buttons, the modifiers nor the position.
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // How the caption is drawn: in its font, narrowed where a stand-in face would not fit the
    // designed lines, and set lower where a stand-in's baseline lies higher than the designed
    // face's.
    struct CaptionLook {
        bool measured = false;
        QString caption; // what it was measured for, where the font depends on the caption
        QFont font;
        int drop = 0;
    };
    const CaptionLook& captionLook() const;
    // Where the caption is laid out: the label's contents, short of a neighbour inside it.
    QRect captionBox() const;
    int textFlags() const;
    void loadPicture();

    bool m_pressed = false;
    FontDesign m_fontDesign;
    int m_lines = 0;
    int m_captionEnd = 0; // 0: no neighbour inside the label
    // Measured when a caption is first drawn, not when it is set: most labels in a stand-in's
    // font are empty squares, which need not load the face at start.
    mutable CaptionLook m_look;
    std::string_view m_pictureName;
};

QColor gameColor(std::uint32_t bgr);
// A label's look: the design's font and colour; disabled, it is greyed as the platform greys it.
LabelLook labelLook(const FontDesign& font, std::uint32_t color);
// Gives a label's palette its caption colour, leaving the disabled grey alone.
void setCaptionColor(QPalette& palette, const QColor& color);
