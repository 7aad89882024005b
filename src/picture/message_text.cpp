/*
 * Copies a pattern character by character, putting the next value at each "%s" in turn.
 */
#include "picture/message_text.h"

namespace orvan::picture {

std::string fillMessage(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string result;
    auto value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A lone '%' is copied as it stands; values beyond the last place are dropped.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (value != values.end())
                result += *value++;
            ++i;
            continue;
        }
        result += pattern[i];
    }
    return result;
}

} // namespace orvan::picture
