#pragma once
// How a picture is built into the program: this header, then its rows of 32-bit pixels as a
// QImage holds them, so that showing it takes no decoding, only unpacking the resource.

#include <cstdint>

struct PictureHeader {
    std::uint32_t magic = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0; // a QImage::Format of 32 bits per pixel
};
static_assert(sizeof(PictureHeader) % sizeof(std::uint32_t) == 0, "pixels must stay 32-bit aligned");

inline constexpr std::uint32_t PictureMagic = 0x4F535031; // "OSP1"
inline constexpr std::uint32_t PictureBytesPerPixel = 4;
