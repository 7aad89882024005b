#pragma once

#include <QColor>

#include <cstdint>

namespace orvan::ui {

// A settings colour (0x00BBGGRR) as a QColor.
inline QColor colourOf(std::uint32_t reference)
{
    return QColor(static_cast<int>(reference & 0xFF), static_cast<int>((reference >> 8) & 0xFF),
        static_cast<int>((reference >> 16) & 0xFF));
}

} // namespace orvan::ui
