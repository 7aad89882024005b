#pragma once

#include <QString>

#include <cstdint>

namespace orvan::ui {

// The settings store as the views see it (the folder tree's favourites and last folder, the
// settings panels' values). Each call opens the store, does one read or write and closes it.
class SettingsAccess {
public:
    virtual ~SettingsAccess() = default;

    virtual uint32_t readNumber(const QString& name, uint32_t defaultValue) const = 0;
    virtual bool writeNumber(const QString& name, uint32_t value) = 0;
    virtual QString readString(const QString& name, const QString& defaultValue = QString()) const = 0;
    virtual bool writeString(const QString& name, const QString& text) = 0;
};

} // namespace orvan::ui
