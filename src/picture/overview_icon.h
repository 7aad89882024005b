#pragma once

#include "picture/decoded_for_display.h"

#include <QImage>

#include <cstdint>

namespace orvan::picture {

// Side of an icon on the overview page.
inline constexpr int kOverviewIconSize = 80;

// The overview icon of a decoded thumbnail (a display DIB of at most 80 × 80; anything beyond is
// cut off): centred on `background` (0x00BBGGRR), an odd pixel of margin going to the right and
// to the top. Null when the thumbnail has no pixels.
QImage overviewIcon(const DecodedForDisplay& thumbnail, std::uint32_t background);

// Puts the transfer-list badge into the bottom-right corner of `icon`.
void putTransferBadge(QImage& icon, const QImage& badge);

} // namespace orvan::picture
