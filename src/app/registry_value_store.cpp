/*
 * Adapts the upload's std::string calls to RegistryKey. Each method converts names and texts
 * between std::string and QString. It then opens a temporary key on the program's top-level key,
 * which syncs and closes when the call returns.
 */
#include "app/registry_value_store.h"

#include "app/registry_key.h"

namespace orvan::app {

namespace {

QString programKey()
{
    return QString::fromLatin1(RegistryKey::kOrvanKey);
}

} // namespace

uint32_t RegistryValueStore::readNumber(const std::string& name, uint32_t defaultValue) const
{
    return RegistryKey(programKey()).readNumber(QString::fromStdString(name), defaultValue);
}

bool RegistryValueStore::writeNumber(const std::string& name, uint32_t value)
{
    return RegistryKey(programKey()).writeNumber(QString::fromStdString(name), value);
}

std::string RegistryValueStore::readString(const std::string& name) const
{
    // A missing name, or a key that could not be opened, reads as an empty string.
    return RegistryKey(programKey()).readString(QString::fromStdString(name)).toStdString();
}

bool RegistryValueStore::writeString(const std::string& name, const std::string& text)
{
    return RegistryKey(programKey()).writeString(QString::fromStdString(name), QString::fromStdString(text));
}

} // namespace orvan::app
