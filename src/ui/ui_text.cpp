#include "ui/ui_text.h"

#include "resources/strings.h"

namespace orvan::ui {

QString uiText(int id, std::initializer_list<QString> values)
{
    const std::string_view stored = resources::text(id);
    const QString pattern = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    // One pass, so a "%s" inside a filled-in path is never filled again.
    QString result;
    auto value = values.begin();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size()
            && pattern.at(i + 1) == QLatin1Char('s')) {
            if (value != values.end())
                result += *value++;
            ++i;
            continue;
        }
        result += pattern.at(i);
    }
    return result;
}

} // namespace orvan::ui
