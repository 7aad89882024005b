#pragma once

#include "upload/value_store.h"

namespace orvan::ui {

class SettingsAccess;

// The frame's settings store as the upload reads and writes it (credentials, service hosts).
class SettingsValueStore : public upload::ValueStore {
public:
    explicit SettingsValueStore(SettingsAccess& settings)
        : settings_(settings)
    {
    }

    uint32_t readNumber(const std::string& name, uint32_t defaultValue) const override;
    bool writeNumber(const std::string& name, uint32_t value) override;
    std::string readString(const std::string& name) const override;
    bool writeString(const std::string& name, const std::string& text) override;

private:
    SettingsAccess& settings_;
};

} // namespace orvan::ui
