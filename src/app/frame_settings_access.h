#pragma once

#include "ui/common/settings_access.h"

namespace orvan::app {

// The views' way into the settings store: every call opens the program's key for one operation.
class FrameSettingsAccess : public ui::SettingsAccess {
public:
    uint32_t readNumber(const QString& name, uint32_t defaultValue) const override;
    bool writeNumber(const QString& name, uint32_t value) override;
    QString readString(const QString& name, const QString& defaultValue) const override;
    bool writeString(const QString& name, const QString& text) override;
};

} // namespace orvan::app
