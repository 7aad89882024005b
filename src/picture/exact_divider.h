#pragma once

#include <cstdint>

namespace orvan::picture {

// Truncating division by a fixed divisor through one multiplication and shift. The result equals
// n / divisor for every n below 2^kNumeratorBits; the area averaging divides millions of sums by
// the same source length, and a hardware division per byte would dominate its time.
class ExactDivider {
public:
    static constexpr unsigned kNumeratorBits = 31;

    explicit ExactDivider(std::uint32_t divisor)
    {
        unsigned log = 0;
        while ((std::uint64_t { 1 } << log) < divisor)
            ++log;
        shift_ = kNumeratorBits + log;
        multiplier_ = ((std::uint64_t { 1 } << shift_) / divisor) + 1;
    }

    std::uint32_t operator()(std::uint32_t n) const
    {
        return static_cast<std::uint32_t>((n * multiplier_) >> shift_);
    }

private:
    std::uint64_t multiplier_;
    unsigned shift_;
};

} // namespace orvan::picture
