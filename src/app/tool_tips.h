#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

namespace orvan::app {

// The platform's style, except that tooltips show at once instead of after the usual pause:
// the toolbar's and the picture view's tips explain buttons whose pictures alone say little.
class ToolTipStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every tooltip of the program (toolbar and the picture view's buttons) in dark blue on light
// yellow; the film strip draws its own, differently coloured tip.
inline void useToolTipColours()
{
    QPalette colours = QToolTip::palette();
    colours.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xB0));
    colours.setColor(QPalette::ToolTipText, QColor(0x00, 0x00, 0x80));
    QToolTip::setPalette(colours);
}

} // namespace orvan::app
