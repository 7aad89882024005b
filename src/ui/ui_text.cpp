/*
 * Turns numbered UTF-8 texts of the string table into QString, and derives from them a command's
 * tooltip and the views' font.
 */
#include "ui/ui_text.h"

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

QString commandTip(int command)
{
    const QString text = textOf(command);
    // Example: "Open\nOpens a folder" gives "Opens a folder"; a text without a newline is returned
    // whole.
    const qsizetype separator = text.indexOf(QLatin1Char('\n'));
    return separator < 0 ? text : text.mid(separator + 1);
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
