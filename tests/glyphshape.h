#pragma once
// Whether a label's painted caption is an arrow-head pointing one way, judged from its ink alone,
// whatever typeface drew it: wide at the back, narrowing towards the tip, balanced across.

#include <QImage>
#include <QWidget>

#include <vector>

namespace glyphshape {

// The widget's own painting on a plain ground, without the window behind it.
inline QImage paintOn(QWidget& widget, const QColor& ground)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(ground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QImage paintOnWhite(QWidget& widget)
{
    return paintOn(widget, Qt::white);
}

// Ink coverage of one pixel painted in a saturated colour over white: 0 blank, 1 fully inked.
inline double ink(QRgb pixel)
{
    return 1.0 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) / 255.0;
}

// Ink summed per column (Qt::Horizontal: the profile read left to right) or per row, blank ends cut.
inline std::vector<double> profile(const QImage& image, Qt::Orientation along)
{
    const bool columns = along == Qt::Horizontal;
    const int slices = columns ? image.width() : image.height();
    const int length = columns ? image.height() : image.width();
    std::vector<double> sums(std::size_t(slices), 0.0);
    for (int s = 0; s < slices; ++s) {
        for (int i = 0; i < length; ++i)
            sums[std::size_t(s)] += ink(columns ? image.pixel(s, i) : image.pixel(i, s));
    }
    constexpr double Blank = 0.2;
    while (!sums.empty() && sums.back() < Blank)
        sums.pop_back();
    std::size_t first = 0;
    while (first < sums.size() && sums[first] < Blank)
        ++first;
    sums.erase(sums.begin(), sums.begin() + std::ptrdiff_t(first));
    return sums;
}

inline double sum(const std::vector<double>& v, std::size_t from, std::size_t to)
{
    double total = 0;
    for (std::size_t i = from; i < to; ++i)
        total += v[i];
    return total;
}

// along: the profile in the pointing direction; across: the one at right angles to it.
inline bool pointsForward(const std::vector<double>& along, const std::vector<double>& across)
{
    constexpr std::size_t MinimumExtent = 3; // pixels, so a stray speck is no arrow
    constexpr double Taper = 2.0;            // the back third holds at least this much more ink
    constexpr double Balance = 0.15;         // the ink's centre lies this close to the middle across
    if (along.size() < MinimumExtent || across.size() < MinimumExtent)
        return false;
    const std::size_t third = along.size() / 3;
    const double back = sum(along, 0, third);
    const double tip = sum(along, along.size() - third, along.size());
    double moment = 0;
    for (std::size_t i = 0; i < across.size(); ++i)
        moment += double(i) * across[i];
    const double centre = moment / sum(across, 0, across.size()) / double(across.size() - 1);
    return back > Taper * tip && std::abs(centre - 0.5) <= Balance;
}

inline bool pointsRight(const QImage& image)
{
    return pointsForward(profile(image, Qt::Horizontal), profile(image, Qt::Vertical));
}

inline bool pointsDown(const QImage& image)
{
    return pointsForward(profile(image, Qt::Vertical), profile(image, Qt::Horizontal));
}

} // namespace glyphshape
