#pragma once

#include <cstdint>

// A tiny seeded generator, so the generated pictures come out byte for byte the same on every run
// (the standard distributions may differ between library versions).
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_state(seed ? seed : 0x9E3779B9u)
    {
    }

    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    // Uniform in [0, 1).
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }

    // Roughly bell-shaped in (-1, 1): grain that looks like sensor noise rather than static.
    double bell() { return (uniform() + uniform() + uniform() - 1.5) / 1.5; }

private:
    std::uint32_t m_state;
};
