#pragma once

#include <QString>

class QWidget;

namespace orvan::app {

// Modal message boxes of the shell. Automated runs (ORVAN_NO_QUESTIONS=1 or the offscreen
// platform) must never wait for a box: there questions are not asked and messages go to the
// error output instead.
class UserMessages {
public:
    static bool interactive();
    static void showError(QWidget* parent, const QString& text);
};

} // namespace orvan::app
