/*
 * Converts the main window's placement to and from a 44-byte settings record and applies it to a
 * window. toBytes and fromBytes pack and unpack eleven little-endian 32-bit fields through put and
 * get. stored and store move the record through a RegistryKey value. of reads a window into a
 * placement, and applyTo restores one. Only showCommand and the normal rectangle are taken from or
 * given to the window; the other fields keep their defaults or stored values.
 */
#include "app/window_placement.h"

#include "app/registry_key.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvan::app {

namespace {

// Writes the two's-complement bits lowest byte first, whatever the host's byte order; e.g. -2
// becomes FE FF FF FF.
void put(unsigned char* at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Reassembling as unsigned avoids shifting into the sign bit; the final cast brings negative
// values back.
int32_t get(const unsigned char* at)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

const QString kValueName = QStringLiteral("WindowPlacement");

bool onSomeScreen(const QRect& rect)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return true;
    }
    return false;
}

} // namespace

std::array<unsigned char, WindowPlacement::kSize> WindowPlacement::toBytes() const
{
    std::array<unsigned char, kSize> bytes {};
    // The record's own length comes first. Right and bottom are stored as edges, e.g. left 100 and
    // width 800 store right 900.
    const int32_t fields[11] = { kSize, flags, showCommand, minX, minY, maxX, maxY, normal.left(),
        normal.top(), normal.left() + normal.width(), normal.top() + normal.height() };
    for (int i = 0; i < 11; ++i)
        put(bytes.data() + 4 * i, fields[i]);
    return bytes;
}

std::optional<WindowPlacement> WindowPlacement::fromBytes(const unsigned char* data, int size)
{
    // The first field must read 44, so a record of the right size but another layout is rejected.
    if (data == nullptr || size != kSize || get(data) != kSize)
        return std::nullopt;
    WindowPlacement placement;
    placement.flags = get(data + 4);
    placement.showCommand = get(data + 8);
    placement.minX = get(data + 12);
    placement.minY = get(data + 16);
    placement.maxX = get(data + 20);
    placement.maxY = get(data + 24);
    // 64-bit values keep right minus left from overflowing, e.g. left -2147483648 with right
    // 2147483647.
    const int64_t left = get(data + 28);
    const int64_t top = get(data + 32);
    const int64_t right = get(data + 36);
    const int64_t bottom = get(data + 40);
    // Rejects empty or inverted rectangles and any side above 100000 pixels, so a damaged record
    // cannot make a huge or negative window.
    if (right <= left || bottom <= top || right - left > 100000 || bottom - top > 100000)
        return std::nullopt;
    placement.normal = QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
        static_cast<int>(bottom - top));
    return placement;
}

std::optional<WindowPlacement> WindowPlacement::stored(const RegistryKey& key)
{
    unsigned char bytes[kSize] = {};
    if (!key.readBinary(kValueName, bytes, kSize))
        return std::nullopt;
    return fromBytes(bytes, kSize);
}

bool WindowPlacement::store(RegistryKey& key) const
{
    const auto bytes = toBytes();
    return key.writeBinary(kValueName, bytes.data(), kSize);
}

WindowPlacement WindowPlacement::of(const QWidget& window)
{
    WindowPlacement placement;
    // Maximised takes precedence over minimised; any other state keeps kShowNormal.
    if (window.isMaximized())
        placement.showCommand = kShowMaximized;
    else if (window.isMinimized())
        placement.showCommand = kShowMinimized;
    // When normalGeometry is invalid, the current geometry is stored instead.
    placement.normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    return placement;
}

void WindowPlacement::applyTo(QWidget& window) const
{
    QRect rect = normal;
    // Only a rectangle that touches no screen is moved; it keeps its size and takes the top-left
    // of the primary screen's available area.
    if (!onSomeScreen(rect)) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            rect.moveTopLeft(primary->availableGeometry().topLeft());
    }
    window.setGeometry(rect);
    // A stored minimised state is restored as the normal state; only maximised is carried back to
    // the window.
    if (showCommand == kShowMaximized)
        window.setWindowState(Qt::WindowMaximized);
    else
        window.setWindowState(Qt::WindowNoState);
}

} // namespace orvan::app
