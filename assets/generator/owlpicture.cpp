/*
 * Paints the hidden picture into a fixed-size RGB32 image in three layers: first the sky with its
 * moon and stars, then a branch with one leaf, then the owl, each layer covering the one before.
 * Every shape is a constant in picture pixels, either a point array or a list of Disc ellipses.
 * paintDiscs draws a list in order, so a later disc covers an earlier one. Pen and brush carry
 * over from one helper call to the next, so each step sets what it needs before it draws.
 */
#include "owlpicture.h"

#include "shapes.h"

#include "app/shelldesign.h"

#include <QPainter>

#include <array>

namespace {

// An ellipse centred on centre, with horizontal radius rx and vertical radius ry, filled with
// color.
struct Disc {
    QPointF centre;
    qreal rx;
    qreal ry;
    QRgb color;
};

constexpr QRgb SkyTop = qRgb(0x14, 0x1f, 0x3d);
constexpr QRgb SkyBottom = qRgb(0x3a, 0x55, 0x82);
constexpr QRgb Moon = qRgb(0xfb, 0xf0, 0xc4);
constexpr QRgb Star = qRgb(0xff, 0xf7, 0xd8);
constexpr QRgb Bark = qRgb(0x5a, 0x3a, 0x22);
constexpr QRgb Leaf = qRgb(0x5f, 0xa8, 0x4a);
constexpr QRgb Feather = qRgb(0x8e, 0x5c, 0x38);
constexpr QRgb WingFeather = qRgb(0x6d, 0x43, 0x27);
constexpr QRgb Belly = qRgb(0xee, 0xda, 0xb2);
constexpr QRgb BellyMark = qRgb(0xb7, 0x8a, 0x5c);
constexpr QRgb FaceDisc = qRgb(0xd9, 0xab, 0x7c);
constexpr QRgb EyeWhite = qRgb(0xff, 0xff, 0xff);
constexpr QRgb Iris = qRgb(0xf5, 0xa6, 0x1b);
constexpr QRgb Pupil = qRgb(0x1a, 0x12, 0x0c);
constexpr QRgb Beak = qRgb(0xf0, 0x8c, 0x1e);
constexpr QRgb Outline = qRgb(0x3b, 0x24, 0x14);

// Shapes are placed in the part of the picture that the game's box shows.
constexpr QPointF MoonCentre{78, 20};
constexpr qreal MoonRadius = 10;
// Each star is a disc of StarRadius drawn without an outline.
constexpr std::array<QPointF, 6> Stars{{{12, 12}, {30, 6}, {55, 14}, {90, 44}, {8, 40}, {64, 4}}};
constexpr qreal StarRadius = 0.9;
// The left end lies at x = -4, left of the picture, so that end and its round cap are cut off at
// the edge. The line rises slightly, from y = 122 to y = 114.
constexpr QLineF Branch{-4, 122, 104, 114};
constexpr qreal BranchWidth = 7;
constexpr QPointF LeafCentre{86, 110};
constexpr qreal LeafLength = 7;
constexpr qreal LeafWidth = 3.5;
// Degrees. With Qt's y axis pointing down, a negative angle turns counter-clockwise on screen, so
// the leaf tilts up to the right.
constexpr qreal LeafAngle = -35;

// The two tufts mirror each other about x = 48, the owl's centre line: 27 pairs with 69, 33 with
// 63 and 22 with 74, each pair summing to 96.
constexpr std::array<QPointF, 3> LeftTuft{{{27, 34}, {33, 50}, {22, 52}}};
constexpr std::array<QPointF, 3> RightTuft{{{69, 34}, {63, 50}, {74, 52}}};
// Order matters: the body disc comes first, the two wings (x = 23 and 73, mirrored about 48) cover
// its sides, and the belly comes last so it lies on top of all three.
constexpr std::array<Disc, 4> Body{{
    {{48, 80}, 27, 36, Feather},
    {{23, 86}, 8, 22, WingFeather},
    {{73, 86}, 8, 22, WingFeather},
    {{48, 91}, 17, 23, Belly},
}};
// Each mark is a small V whose point sits at the given point. For (42, 80) the strokes run from
// (39.5, 78.75) to (42, 80) and on to (44.5, 78.75).
constexpr std::array<QPointF, 6> BellyMarks{{{42, 80}, {54, 80}, {48, 88}, {40, 96}, {56, 96}, {48, 104}}};
constexpr qreal MarkHalf = 2.5;
// Drawn from the largest disc to the smallest: face discs, whites, irises, pupils. The irises sit
// 1 px and the pupils 1.5 px toward the centre line and down from each eye's centre; for example,
// the left pupil is at 38.5 against the eye's 37.
constexpr std::array<Disc, 8> Eyes{{
    {{37, 62}, 13, 12, FaceDisc},
    {{59, 62}, 13, 12, FaceDisc},
    {{37, 62}, 9.5, 9.5, EyeWhite},
    {{59, 62}, 9.5, 9.5, EyeWhite},
    {{38, 63}, 6, 6, Iris},
    {{58, 63}, 6, 6, Iris},
    {{38.5, 63.5}, 3.2, 3.2, Pupil},
    {{57.5, 63.5}, 3.2, 3.2, Pupil},
}};
// White highlights drawn after the pupils, up and to the outer side of each pupil.
constexpr std::array<QPointF, 2> Glints{{{40, 61}, {60, 61}}};
constexpr qreal GlintRadius = 1.3;
// A downward triangle whose point, (48, 77), lies on the centre line.
constexpr std::array<QPointF, 3> BeakShape{{{44.5, 69}, {51.5, 69}, {48, 77}}};
// Four toes at y = 116, two on each side of x = 48. They are painted after the branch, so they lie
// over it; at x = 48 the branch's centre is near y = 118.
constexpr std::array<Disc, 4> Feet{{
    {{41, 116}, 2.2, 3, Beak},
    {{45, 116}, 2.2, 3, Beak},
    {{51, 116}, 2.2, 3, Beak},
    {{55, 116}, 2.2, 3, Beak},
}};

// The pen is set for every disc, so a list is either fully outlined with a 1-px Outline pen or not
// outlined at all. The brush is left set to the last disc's colour.
template <std::size_t N>
void paintDiscs(QPainter& p, const std::array<Disc, N>& discs, bool outlined)
{
    for (const Disc& d : discs) {
        p.setPen(outlined ? QPen(QColor::fromRgb(Outline), 1) : QPen(Qt::NoPen));
        p.setBrush(QColor::fromRgb(d.color));
        p.drawEllipse(d.centre, d.rx, d.ry);
    }
}

// The gradient covers the whole rectangle, so every pixel of the uninitialised RGB32 image gets
// written before anything else is drawn.
void paintSky(QPainter& p, const QRect& all)
{
    Shapes::verticalFill(p, all, SkyTop, SkyBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(Moon));
    p.drawEllipse(MoonCentre, MoonRadius, MoonRadius);
    p.setBrush(QColor::fromRgb(Star));
    for (const QPointF& star : Stars)
        p.drawEllipse(star, StarRadius, StarRadius);
}

void paintBranch(QPainter& p)
{
    p.setPen(QPen(QColor::fromRgb(Bark), BranchWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Branch);
    // save and restore keep the translate and rotate confined to the leaf. They also bring back
    // the thick bark pen.
    p.save();
    p.translate(LeafCentre);
    p.rotate(LeafAngle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(Leaf));
    // The ellipse is centred on the translated origin, so LeafLength is a half-length along the
    // rotated x axis.
    p.drawEllipse(QPointF(), LeafLength, LeafWidth);
    p.restore();
}

// Tufts are drawn first so the body disc covers their lower ends: the body's top is at y = 44,
// while the tufts reach down to y = 50–52.
void paintOwl(QPainter& p)
{
    p.setPen(QPen(QColor::fromRgb(Outline), 1));
    p.setBrush(QColor::fromRgb(Feather));
    p.drawPolygon(Shapes::polygon(LeftTuft));
    p.drawPolygon(Shapes::polygon(RightTuft));
    paintDiscs(p, Body, true);
    p.setPen(QPen(QColor::fromRgb(BellyMark), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& m : BellyMarks) {
        p.drawLine(m + QPointF(-MarkHalf, -MarkHalf / 2), m);
        p.drawLine(m, m + QPointF(MarkHalf, -MarkHalf / 2));
    }
    // The eye discs have no outline; only the glints are added over them.
    paintDiscs(p, Eyes, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(EyeWhite));
    for (const QPointF& g : Glints)
        p.drawEllipse(g, GlintRadius, GlintRadius);
    // The beak gets the same 1-px outline as the body, but the feet after it do not.
    p.setPen(QPen(QColor::fromRgb(Outline), 1));
    p.setBrush(QColor::fromRgb(Beak));
    p.drawPolygon(Shapes::polygon(BeakShape));
    paintDiscs(p, Feet, false);
}

} // namespace

QImage OwlPicture::paint()
{
    QImage image(HiddenPicturePixels, QImage::Format_RGB32);
    QPainter p(&image);
    // Antialiasing is switched on before any drawing, so it applies to every layer.
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, image.rect());
    paintBranch(p);
    paintOwl(p);
    return image;
}
