/*
 * Maps registry-style sub-keys onto one INI file, Orvan.conf, through QSettings. open creates the
 * config folder, opens the file and turns the sub-key into a group prefix. Every read and write
 * then goes through keyFor with that prefix. Each write syncs to disk at once and reports the
 * status; close syncs again and drops the QSettings, after which reads give their defaults.
 */
#include "app/registry_key.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

namespace orvan::app {

namespace {

QString configFolder()
{
    // A non-empty ORVAN_CONFIG_DIR replaces the standard config location.
    const QByteArray overridden = qgetenv("ORVAN_CONFIG_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvan");
}

// "Software\Orvan" is the top level; deeper sub-keys become INI groups.
QString groupFor(const QString& subKey)
{
    // For example, "Software\Orvan\Upload\Server" becomes "Upload/Server" and "Software\Orvan"
    // becomes the empty top level. A sub-key not starting with the program key is kept whole, with
    // backslashes turned into slashes.
    QString group = subKey;
    const QString top = QString::fromLatin1(RegistryKey::kOrvanKey);
    if (group.startsWith(top, Qt::CaseInsensitive))
        group = group.mid(top.size());
    while (group.startsWith(QLatin1Char('\\')))
        group.remove(0, 1);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group;
}

} // namespace

RegistryKey::RegistryKey() = default;

RegistryKey::RegistryKey(const QString& subKey)
{
    open(subKey);
}

RegistryKey::~RegistryKey()
{
    close();
}

QString RegistryKey::storePath()
{
    return configFolder() + QStringLiteral("/Orvan.conf");
}

bool RegistryKey::open(const QString& subKey)
{
    // Closing first syncs and releases any file opened before, so one object can be reopened on
    // another sub-key.
    close();
    if (!QDir().mkpath(configFolder()))
        return false;
    auto settings = std::make_unique<QSettings>(storePath(), QSettings::IniFormat);
    // On failure settings_ stays null, so isOpen is false and writes return false.
    if (settings->status() != QSettings::NoError)
        return false;
    settings_ = std::move(settings);
    group_ = groupFor(subKey);
    return true;
}

void RegistryKey::close()
{
    if (settings_)
        settings_->sync();
    settings_.reset();
}

QString RegistryKey::keyFor(const QString& name) const
{
    // An empty group puts names at the top level of the file.
    return group_.isEmpty() ? name : group_ + QLatin1Char('/') + name;
}

bool RegistryKey::finishWrite()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool RegistryKey::contains(const QString& name) const
{
    return settings_ && settings_->contains(keyFor(name));
}

uint32_t RegistryKey::readNumber(const QString& name, uint32_t defaultValue) const
{
    return findNumber(name).value_or(defaultValue);
}

std::optional<uint32_t> RegistryKey::findNumber(const QString& name) const
{
    if (!contains(name))
        return std::nullopt;
    bool ok = false;
    const qlonglong number = settings_->value(keyFor(name)).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // The 64-bit value is cut to 32 bits; for example, a stored -1 reads as 4294967295.
    return static_cast<uint32_t>(number);
}

bool RegistryKey::writeNumber(const QString& name, uint32_t value)
{
    if (!settings_)
        return false;
    // Stored as a 64-bit integer so values above 2147483647 keep their unsigned meaning when read
    // back.
    settings_->setValue(keyFor(name), static_cast<qlonglong>(value));
    return finishWrite();
}

QString RegistryKey::readString(const QString& name, const QString& defaultValue) const
{
    if (!contains(name))
        return defaultValue;
    return settings_->value(keyFor(name)).toString();
}

bool RegistryKey::writeString(const QString& name, const QString& text)
{
    if (!settings_)
        return false;
    settings_->setValue(keyFor(name), text);
    return finishWrite();
}

bool RegistryKey::readBinary(const QString& name, void* buffer, int size) const
{
    if (!contains(name) || size < 0)
        return false;
    const QByteArray bytes = settings_->value(keyFor(name)).toByteArray();
    // On a size mismatch the buffer is left untouched.
    if (bytes.size() != size)
        return false;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(size));
    return true;
}

bool RegistryKey::writeBinary(const QString& name, const void* data, int size)
{
    if (!settings_ || size < 0)
        return false;
    settings_->setValue(keyFor(name), QByteArray(static_cast<const char*>(data), size));
    return finishWrite();
}

} // namespace orvan::app
