#pragma once

#include <array>
#include <cstdint>

namespace orvan::picture {

// Monitor gamma as a byte look-up table. Gamma values are gamma × 100; 100 means no correction.
using GammaTable = std::array<std::uint8_t, 256>;

constexpr int kMinGamma = 20;
constexpr int kMaxGamma = 500;
constexpr int kNoGamma = 100;

// The table for gamma value g, or null when g asks for no correction (100, or outside 20..500).
// Entry i is the integer part of 255.99 × (i / 255) ^ (100 / g); the tables are made once.
const GammaTable* gammaTableFor(int gamma);

} // namespace orvan::picture
