/*
 * Builds every gamma table on first use and hands out pointers to them.
 */
#include "picture/gamma_table.h"

#include <cmath>
#include <vector>

namespace orvan::picture {

namespace {

std::vector<GammaTable> makeTables()
{
    // One table for each value from 20 to 500, 481 in all, indexed by gamma − kMinGamma.
    std::vector<GammaTable> tables(kMaxGamma - kMinGamma + 1);
    for (int gamma = kMinGamma; gamma <= kMaxGamma; ++gamma) {
        GammaTable& table = tables[gamma - kMinGamma];
        // Gamma 200 gives exponent 0.5: entry 64 is 255.99 × √(64/255) ≈ 128.2, stored as 128.
        const double exponent = 100.0 / gamma;
        // 255.99 rather than 256 keeps entry 255 at 255 instead of overflowing the byte.
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<std::uint8_t>(255.99 * std::pow(i / 255.0, exponent));
    }
    return tables;
}

} // namespace

const GammaTable* gammaTableFor(int gamma)
{
    if (gamma == kNoGamma || gamma < kMinGamma || gamma > kMaxGamma)
        return nullptr;
    // A function-local static is built once, in a thread-safe way, on the first call that needs a
    // table.
    static const std::vector<GammaTable> tables = makeTables();
    return &tables[gamma - kMinGamma];
}

} // namespace orvan::picture
