#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace orvan::app {

// The per-user store of named, typed values that every part of the program reads and writes
// its settings through. Used as a short-lived local: opened, a few reads or writes, closed when
// it goes out of scope. Backed by an INI file in the user's config folder (ORVAN_CONFIG_DIR
// overrides the folder, for tests).
class RegistryKey {
public:
    // The program's own key; the sub-key "Software\Orvan" is the top level of the file.
    static constexpr const char* kOrvanKey = "Software\\Orvan";

    RegistryKey();
    explicit RegistryKey(const QString& subKey);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Creates the key when it is missing. A failure leaves the key closed: reads then give their
    // defaults and writes fail.
    bool open(const QString& subKey = QString::fromLatin1(kOrvanKey));
    void close();
    bool isOpen() const { return settings_ != nullptr; }

    // Whatever 32-bit value is stored is taken as the number; the default when it is missing or
    // not a number.
    uint32_t readNumber(const QString& name, uint32_t defaultValue) const;
    // The stored number; nothing when it is missing or not a number.
    std::optional<uint32_t> findNumber(const QString& name) const;
    bool writeNumber(const QString& name, uint32_t value);

    QString readString(const QString& name, const QString& defaultValue = QString()) const;
    bool writeString(const QString& name, const QString& text);

    // Succeeds only when exactly `size` bytes are stored under the name.
    bool readBinary(const QString& name, void* buffer, int size) const;
    bool writeBinary(const QString& name, const void* data, int size);

    bool contains(const QString& name) const;

    // Path of the settings file (for messages and tests).
    static QString storePath();

private:
    QString keyFor(const QString& name) const;
    bool finishWrite();

    std::unique_ptr<QSettings> settings_;
    QString group_;
};

} // namespace orvan::app
