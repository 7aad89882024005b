#pragma once

#include <QString>
#include <QStringList>

namespace orvan::app {

// The picture the window will show first, known from the arguments and the stored settings
// before the window exists: the picture given, or the remembered picture of the folder that
// start-up opens. Empty when the window starts on no picture (an empty folder, the overview).
QString expectedFirstPicture(const QStringList& arguments);

// Starts decoding that picture for the picture display on a thread of its own, so the decode
// runs while the window is being built. Needs the application object (for the screen).
void startDecodingFirstPicture(const QStringList& arguments);

} // namespace orvan::app
