#pragma once

class QWidget;

namespace orvan::app {

// Waits a moment at most for `window` to reach the screen and paints it there, so that a question
// asked next stands in front of the drawn window rather than a blank one.
void paintBeforeAsking(QWidget& window);

} // namespace orvan::app
