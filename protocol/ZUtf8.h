// The core's UTF-8 texts as Qt strings: the one conversion the windows and the
// protocol share.
#pragma once

#include <QString>

#include <string_view>

inline QString ZUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
