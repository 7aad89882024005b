#pragma once

#include <QStringList>

namespace orvan::ui {

// The picture list made from files and folders dropped on the picture view, in drop order: a
// folder adds its JPEG files, anything else is taken as it is (the picture shows whether it can be
// read).
QStringList droppedPictureList(const QStringList& paths);

} // namespace orvan::ui
