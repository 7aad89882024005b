#include "app/frame_settings_access.h"

#include "app/registry_key.h"

namespace orvan::app {

uint32_t FrameSettingsAccess::readNumber(const QString& name, uint32_t defaultValue) const
{
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).readNumber(name, defaultValue);
}

bool FrameSettingsAccess::writeNumber(const QString& name, uint32_t value)
{
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeNumber(name, value);
}

QString FrameSettingsAccess::readString(const QString& name, const QString& defaultValue) const
{
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).readString(name, defaultValue);
}

bool FrameSettingsAccess::writeString(const QString& name, const QString& text)
{
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeString(name, text);
}

} // namespace orvan::app
