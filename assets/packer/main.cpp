// Turns a drawn picture (PNG) into the form the game builds in: see controlkit/picturefile.h.

#include "controlkit/picturefile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace {

bool pack(const QString& from, const QString& to)
{
    QImageReader reader(from);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(from), qPrintable(reader.errorString()));
        return false;
    }
    // Qt gives a PNG as RGB32 or ARGB32; those are kept, so the game shows exactly what Qt would
    // decode from the PNG.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    const PictureHeader header{PictureMagic, std::uint32_t(image.width()), std::uint32_t(image.height()),
                               std::uint32_t(image.format())};
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(to), qPrintable(out.errorString()));
        return false;
    }
    const auto rowBytes = qint64(image.width()) * PictureBytesPerPixel;
    bool written = out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(to), qPrintable(out.errorString()));
        out.remove();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT\n", argv[0]);
        return 2;
    }
    return pack(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
