#pragma once
// The designs' texts are UTF-8 string views; Qt takes them as QString.

#include <QString>

#include <string_view>

inline QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
