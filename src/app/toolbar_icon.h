#pragma once

#include <QIcon>

namespace orvan::app {

// Toolbar image `index` of the three strips (normal, disabled, under the pointer); a null icon
// when the artwork has no such image.
QIcon toolbarIcon(int index);

} // namespace orvan::app
