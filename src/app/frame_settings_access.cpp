/*
 * Gives the views read and write access to the program's settings. Each of the four calls builds a
 * RegistryKey on the kOrvanKey path, hands the name and value straight to it and returns its
 * result.
 */
#include "app/frame_settings_access.h"

#include "app/registry_key.h"

namespace orvan::app {

namespace {

RegistryKey programKey()
{
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey));
}

} // namespace

uint32_t FrameSettingsAccess::readNumber(const QString& name, uint32_t defaultValue) const
{
    return programKey().readNumber(name, defaultValue);
}

bool FrameSettingsAccess::writeNumber(const QString& name, uint32_t value)
{
    return programKey().writeNumber(name, value);
}

QString FrameSettingsAccess::readString(const QString& name, const QString& defaultValue) const
{
    return programKey().readString(name, defaultValue);
}

bool FrameSettingsAccess::writeString(const QString& name, const QString& text)
{
    return programKey().writeString(name, text);
}

} // namespace orvan::app
