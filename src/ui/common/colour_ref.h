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

// A QColor as a settings colour (0x00BBGGRR).
inline std::uint32_t referenceOf(QColor colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace orvan::ui
