#pragma once

#include <QFont>

namespace orvan::ui {

// The measures the settings panels are laid out in: the panel font (Tahoma 16, or 12 on a screen
// less than 600 pixels high), the line height h of "SQqGgYyPpJj" in it and the row height r
// (h + 4, or h + 2 on the small screen).
struct SettingsMetrics {
    static constexpr int kSmallScreenHeight = 600;

    QFont font;
    bool smallScreen = false;
    int lineHeight = 0;
    int rowHeight = 0;

    static SettingsMetrics forScreenHeight(int height);
};

} // namespace orvan::ui
