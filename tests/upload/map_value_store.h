/*
 * Implements ValueStore with two public maps, so tests can seed values before a call and
 * afterwards inspect exactly what was written.
 */
#pragma once

#include "upload/value_store.h"

#include <map>

namespace orvan::upload::testing {

// Settings kept in memory, for tests of the logic above the settings store.
class MapValueStore : public ValueStore {
public:
    uint32_t readNumber(const std::string& name, uint32_t defaultValue) const override
    {
        const auto found = numbers.find(name);
        // An unknown name gives the caller's default.
        return found == numbers.end() ? defaultValue : found->second;
    }
    bool writeNumber(const std::string& name, uint32_t value) override
    {
        // Writes overwrite any earlier value and always report success.
        numbers[name] = value;
        return true;
    }
    std::string readString(const std::string& name) const override
    {
        const auto found = strings.find(name);
        // An unknown name reads as empty text, the same as a stored empty value.
        return found == strings.end() ? std::string() : found->second;
    }
    bool writeString(const std::string& name, const std::string& text) override
    {
        strings[name] = text;
        return true;
    }

    std::map<std::string, uint32_t> numbers;
    std::map<std::string, std::string> strings;
};

} // namespace orvan::upload::testing
