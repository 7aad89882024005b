/*
 * Copies the pattern one character at a time and replaces each two-character place with the next
 * argument in turn.
 */
#include "upload/message_format.h"

namespace orvan::upload {

std::string formatText(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A '%' as the last character has no character after it, so it is copied as it is.
        const bool place = pattern[i] == '%' && i + 1 < pattern.size();
        if (place && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
            if (next < arguments.size())
                result += arguments[next];
            // The argument index advances even past the end of the list, so every later place
            // stays empty too; for example, "%s-%s" with {"a"} gives "a-".
            ++next;
            ++i;
        } else if (place && pattern[i + 1] == '%') {
            result += '%';
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace orvan::upload
