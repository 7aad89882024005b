#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace orvan::upload {

// The stored form of the service password: a line feed, each byte p(i) written as (i - p(i) - 1),
// the end mark "0f" and filler groups of three bytes. Stored values of existing installations
// must keep reading exactly as they always did, so the reader is unchanged; only the writer pads
// passwords of 19 characters and more so that they read back too (see Scramble).
class PasswordScrambler {
public:
    PasswordScrambler(); // seeded from the clock
    explicit PasswordScrambler(uint32_t seed);

    // An empty text, or one that already starts with a line feed, is returned unchanged.
    std::string Scramble(const std::string& plain);
    // A text without the leading line feed is taken as a plain password and returned unchanged.
    // Returns the empty text when the stored value does not unscramble.
    static std::string Unscramble(const std::string& stored);

private:
    std::minstd_rand random_;
};

} // namespace orvan::upload
