#pragma once

#include "ui/strip/strip_page.h"

namespace orvan::ui {

// A heading over a panel ("Einstellungen", the program's name, "Umbenennen", "Übertragung"): the
// title text of string `titleId`, loaded each time the page is entered.
class TitlePage : public StripPage {
public:
    TitlePage(CPreView& owner, FrameServices& frame, int titleId);
    void enter() override;

private:
    int titleId_;
};

} // namespace orvan::ui
