#pragma once

#include <QRect>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace orvan::app {

class RegistryKey;

// The stored placement of the main window: a 44-byte record of little-endian 32-bit fields
// (length 44, flags, show command, minimised x/y, maximised x/y, normal rectangle left, top,
// right, bottom in screen coordinates), as kept under "WindowPlacement".
struct WindowPlacement {
    static constexpr int kSize = 44;
    // Show commands of the record.
    static constexpr int32_t kShowNormal = 1;
    static constexpr int32_t kShowMinimized = 2;
    static constexpr int32_t kShowMaximized = 3;

    int32_t flags = 0;
    int32_t showCommand = kShowNormal;
    int32_t minX = -1;
    int32_t minY = -1;
    int32_t maxX = -1;
    int32_t maxY = -1;
    QRect normal;

    std::array<unsigned char, kSize> toBytes() const;
    // Empty unless the record is exactly 44 bytes, names its own length and has a real rectangle.
    static std::optional<WindowPlacement> fromBytes(const unsigned char* data, int size);

    // The record kept in the settings; empty when there is none or it is damaged.
    static std::optional<WindowPlacement> stored(const RegistryKey& key);
    bool store(RegistryKey& key) const;

    static WindowPlacement of(const QWidget& window);
    // Places the window; a rectangle that lies wholly off every screen is moved onto the primary
    // screen, so a window stored on a screen that is gone stays reachable.
    void applyTo(QWidget& window) const;
};

} // namespace orvan::app
