#pragma once
// The game's pictures, compiled in as resources; each name is also its file under assets/pictures.

#include "controlkit/strings.h"

#include <QImage>

#include <string_view>

inline constexpr std::string_view BackgroundPicture = "background";
inline constexpr std::string_view IconPicture = "icon";
inline constexpr std::string_view AboutPicture = "about";
inline constexpr std::string_view CloseHoverPicture = "close-hover";
inline constexpr std::string_view MenuPicture = "menu";
inline constexpr std::string_view HiddenPictureFile = "hidden";
inline constexpr std::string_view PencilPicture = "pencil32";
inline constexpr std::string_view CorrectPicture = "correct";
inline constexpr std::string_view IncorrectPicture = "incorrect";
// The 24 hover pictures are named after their controls (the hover table).

inline QString picturePath(std::string_view name)
{
    return QStringLiteral(":/pictures/%1").arg(toQString(name));
}

// The picture, unpacked from the program's resources on first use and shared after; null where
// it is missing or damaged. GUI thread only.
QImage gamePicture(std::string_view name);
