#pragma once

#include <QProxyStyle>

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

} // namespace orvan::app
