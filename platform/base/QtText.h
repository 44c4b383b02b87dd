// Between CString and QString. Only for source files that use Qt.
#pragma once

#include "platform/base/Types.h"

#include <QString>
#include <string_view>

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline CString FromQt(const QString& text)
{
    return text.toStdString();
}
