#pragma once

#include <cstdint>
#include <string>

namespace orvan::upload {

// The per-user settings as the upload sees them: named numbers and UTF-8 texts. The program
// implements it over its settings store; tests use a map.
class ValueStore {
public:
    virtual ~ValueStore() = default;
    virtual uint32_t readNumber(const std::string& name, uint32_t defaultValue) const = 0;
    virtual bool writeNumber(const std::string& name, uint32_t value) = 0;
    virtual std::string readString(const std::string& name) const = 0; // empty when missing
    virtual bool writeString(const std::string& name, const std::string& text) = 0;
};

} // namespace orvan::upload
