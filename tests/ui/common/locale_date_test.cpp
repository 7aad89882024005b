/*
 * Checks that localeLongDate() captures the default locale in effect when it is called: the
 * default is changed only around the call, and the date is formatted afterwards.
 */
#include "ui/common/locale_date.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(LocaleLongDate, FollowsTheLocaleInEffectWhenMade)
{
    const QLocale before;
    const struct {
        QLocale locale;
        orvan::exif::DateTime date;
        const char* text;
    } cases[] = {
        { QLocale(QLocale::German, QLocale::Germany), { 2026, 12, 12, 17, 5, 0 },
            "Samstag, 12. Dezember 2026" },
        { QLocale(QLocale::English, QLocale::UnitedStates), { 2026, 12, 12, 17, 5, 0 },
            "Saturday, December 12, 2026" },
        { QLocale(QLocale::German, QLocale::Germany), { 2003, 2, 31, 0, 0, 0 }, "31.02.2003" },
        { QLocale::c(), { 2026, 12, 12, 17, 5, 0 }, "Samstag, 12. Dezember 2026" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        const orvan::exif::DateFormatter formatter = orvan::ui::localeLongDate();
        QLocale::setDefault(before);
        EXPECT_EQ(formatter(c.date), c.text);
    }
}

} // namespace
