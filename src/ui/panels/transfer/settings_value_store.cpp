/*
 * Adapts the frame's SettingsAccess to upload::ValueStore: each call converts the name, and any
 * text, to QString and forwards it to the SettingsAccess method of the same name. A read string is
 * converted back to std::string, and defaults and results pass through unchanged.
 */
#include "ui/panels/transfer/settings_value_store.h"

#include "ui/common/settings_access.h"

namespace orvan::ui {

uint32_t SettingsValueStore::readNumber(const std::string& name, uint32_t defaultValue) const
{
    return settings_.readNumber(QString::fromStdString(name), defaultValue);
}

bool SettingsValueStore::writeNumber(const std::string& name, uint32_t value)
{
    return settings_.writeNumber(QString::fromStdString(name), value);
}

std::string SettingsValueStore::readString(const std::string& name) const
{
    return settings_.readString(QString::fromStdString(name)).toStdString();
}

bool SettingsValueStore::writeString(const std::string& name, const std::string& text)
{
    return settings_.writeString(QString::fromStdString(name), QString::fromStdString(text));
}

} // namespace orvan::ui
