/*
 * Shows an error text in a warning box when someone can answer it; otherwise sends it to qWarning,
 * so automated runs never block on a modal box.
 */
#include "app/user_messages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace orvan::app {

bool UserMessages::interactive()
{
    if (qgetenv("ORVAN_NO_QUESTIONS") == "1")
        return false;
    // The offscreen platform counts as non-interactive even without ORVAN_NO_QUESTIONS.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void UserMessages::showError(QWidget* parent, const QString& text)
{
    if (interactive())
        QMessageBox::warning(parent, QStringLiteral(" Orvan-Up"), text);
    else
        qWarning("%s", qUtf8Printable(text));
}

} // namespace orvan::app
