#pragma once

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace orvan::cli {

// "Fehler beim Lesen von "%s"."
constexpr int kReadErrorText = 32885;

// Prints the numbered German text, filled with `values`, to the error output; gives exit code 1.
int reportFailure(int textId, std::initializer_list<std::string_view> values);

// A whole word as a number; false for anything else, trailing characters included.
template <typename Number> bool parseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc {} && end == text.data() + text.size();
}

} // namespace orvan::cli
