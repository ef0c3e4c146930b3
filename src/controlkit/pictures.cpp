#include "controlkit/pictures.h"

#include "controlkit/picturefile.h"

#include <QByteArray>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

QImage unpack(std::string_view name)
{
    const QResource resource(picturePath(name));
    if (!resource.isValid())
        return {};
    // The bytes belong to the image, which lets them go when it goes. Stored uncompressed, they
    // are the program's own pages, not a copy; a compressed picture would be unpacked here.
    auto bytes = std::make_unique<QByteArray>(resource.uncompressedData());
    if (bytes->size() < qsizetype(sizeof(PictureHeader)))
        return {};
    PictureHeader header;
    std::memcpy(&header, bytes->constData(), sizeof header);
    const auto format = QImage::Format(header.format);
    const bool known = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const auto rowBytes = qsizetype(header.width) * PictureBytesPerPixel;
    if (header.magic != PictureMagic || !known || header.width == 0 || header.height == 0 || header.width > 0x4000
        || header.height > 0x4000 || bytes->size() != qsizetype(sizeof header) + rowBytes * header.height)
        return {};

    const auto* pixels = reinterpret_cast<const uchar*>(bytes->constData()) + sizeof header;
    const int width = int(header.width);
    const int height = int(header.height);
    // QImage needs its rows 32-bit aligned; where they are not, it gets pixels of its own.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0) {
        QImage own(width, height, format);
        for (int y = 0; y < height; ++y)
            std::memcpy(own.scanLine(y), pixels + y * rowBytes, std::size_t(rowBytes));
        return own;
    }
    return QImage(
        pixels, width, height, rowBytes, format, [](void* held) { delete static_cast<QByteArray*>(held); },
        bytes.release());
}

} // namespace

QImage gamePicture(std::string_view name)
{
    // Unpacked once: every window that shows a picture, again and again, shares the one copy.
    static std::map<std::string, QImage, std::less<>> unpacked;
    if (const auto found = unpacked.find(name); found != unpacked.end())
        return found->second;
    QImage picture = unpack(name);
    if (!picture.isNull())
        unpacked.emplace(name, picture);
    return picture;
}
