#pragma once

#include <algorithm>
#include <cstdint>

namespace orvan::picture {

// A scale factor kept as an integer pair, so that sizes follow the truncating integer rules.
struct ScaleRatio {
    unsigned numerator = 1;
    unsigned denominator = 1;

    bool isOne() const { return numerator == denominator; }
    // Side length after scaling, at least 1.
    unsigned apply(unsigned length) const
    {
        if (denominator == 0)
            return length;
        const std::uint64_t scaled = std::uint64_t { length } * numerator / denominator;
        return static_cast<unsigned>(std::clamp<std::uint64_t>(scaled, 1, UINT32_MAX));
    }
};

} // namespace orvan::picture
