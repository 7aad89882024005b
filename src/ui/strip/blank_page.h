#pragma once

#include "ui/strip/strip_page.h"

namespace orvan::ui {

// The heading strip's page for the start panel and any mode without a heading: nothing but the
// background.
class BlankPage : public StripPage {
public:
    using StripPage::StripPage;
    void draw() override { }
};

} // namespace orvan::ui
