#pragma once

#include "ui/common/settings_access.h"

#include <QHash>

namespace orvan::ui::testing {

// The settings store kept in memory, for tests of views that read and write their own values.
class MapSettings : public SettingsAccess {
public:
    uint32_t readNumber(const QString& name, uint32_t defaultValue) const override
    {
        return numbers.value(name, defaultValue);
    }
    bool writeNumber(const QString& name, uint32_t value) override
    {
        numbers.insert(name, value);
        return true;
    }
    QString readString(const QString& name, const QString& defaultValue) const override
    {
        return strings.value(name, defaultValue);
    }
    bool writeString(const QString& name, const QString& text) override
    {
        strings.insert(name, text);
        return true;
    }

    QHash<QString, uint32_t> numbers;
    QHash<QString, QString> strings;
};

} // namespace orvan::ui::testing
