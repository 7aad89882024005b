/*
 * Derives the settings layout measures from the screen height: the smaller face font below 600 px,
 * a line height from one line of sample text, and a row height 2 or 4 px above it.
 */
#include "ui/panels/settings/settings_metrics.h"

#include "ui/common/ui_text.h"

#include <QFontMetrics>

namespace orvan::ui {

namespace {

constexpr int kFontHeight = 16;
constexpr int kSmallFontHeight = 12;

} // namespace

SettingsMetrics SettingsMetrics::forScreenHeight(int height)
{
    SettingsMetrics metrics;
    metrics.smallScreen = height < kSmallScreenHeight;
    metrics.font = faceFont(metrics.smallScreen ? kSmallFontHeight : kFontHeight);
    metrics.lineHeight
        = QFontMetrics(metrics.font).size(Qt::TextSingleLine, QStringLiteral("SQqGgYyPpJj")).height();
    metrics.rowHeight = metrics.lineHeight + (metrics.smallScreen ? 2 : 4);
    return metrics;
}

} // namespace orvan::ui
