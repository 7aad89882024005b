#pragma once

#include "upload/value_store.h"

namespace orvan::app {

// The upload's view of the settings, over the program's settings store. Every call opens the key
// for that one read or write, as every other user of the store does.
class RegistryValueStore : public upload::ValueStore {
public:
    uint32_t readNumber(const std::string& name, uint32_t defaultValue) const override;
    bool writeNumber(const std::string& name, uint32_t value) override;
    std::string readString(const std::string& name) const override;
    bool writeString(const std::string& name, const std::string& text) override;
};

} // namespace orvan::app
