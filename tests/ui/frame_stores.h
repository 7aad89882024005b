/*
 * In-memory stores for test frames. MemorySettings keeps numbers and strings under their names in
 * one QMap, and FrameStores hands out a TransferList and a MemorySettings together.
 */
#pragma once

#include "ui/settings_access.h"
#include "upload/transfer_list.h"

#include <QMap>
#include <QVariant>

namespace orvan::ui::testing {

// Settings kept in memory, for test frames.
class MemorySettings : public SettingsAccess {
public:
    // A missing name gives the default. Numbers and strings share one map, so a value written as a
    // string is read back through QVariant::toUInt.
    uint32_t readNumber(const QString& name, uint32_t defaultValue) const override
    {
        return values_.contains(name) ? values_.value(name).toUInt() : defaultValue;
    }
    // Always succeeds, and overwrites any earlier value under the same name.
    bool writeNumber(const QString& name, uint32_t value) override
    {
        values_.insert(name, value);
        return true;
    }
    QString readString(const QString& name, const QString& defaultValue) const override
    {
        return values_.contains(name) ? values_.value(name).toString() : defaultValue;
    }
    bool writeString(const QString& name, const QString& text) override
    {
        values_.insert(name, text);
        return true;
    }

private:
    QMap<QString, QVariant> values_;
};

// The transfer list and settings a test frame hands to the views.
class FrameStores {
public:
    upload::TransferList& transfers() { return transferList_; }
    // TransferList works on std::string, so the path is converted first.
    bool holds(const QString& path) const { return transferList_.IsMember(path.toStdString()); }
    MemorySettings& settings() { return settings_; }

private:
    upload::TransferList transferList_;
    MemorySettings settings_;
};

} // namespace orvan::ui::testing
