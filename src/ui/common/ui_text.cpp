#include "ui/common/ui_text.h"

#include "resources/strings.h"

namespace orvan::ui {

namespace {
constexpr int kFaceText = 32803;
}

QString textOf(int id)
{
    const std::string_view text = resources::text(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString uiText(int id, std::initializer_list<QString> values)
{
    const QString pattern = textOf(id);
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

QString commandTip(int command)
{
    QString text = textOf(command);
    // Only a leading line break goes: a hint of two lines keeps both.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text == QLatin1String(" ") ? QString() : text;
}

QFont faceFont(int pixelHeight)
{
    QFont font(textOf(kFaceText));
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace orvan::ui
