#pragma once

class QCoreApplication;

namespace orvan::app {

// Gives Qt's own texts (the standard buttons, the file and colour dialogs) in German for the rest
// of the run. False when Qt's German translation is not installed: they stay in English.
bool installQtGermanTexts(QCoreApplication& application);

} // namespace orvan::app
