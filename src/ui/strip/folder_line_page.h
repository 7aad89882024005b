#pragma once

#include "ui/strip/strip_page.h"

namespace orvan::ui {

// The heading over the overview: one line with the number of pictures and the folder's path.
class FolderLinePage : public StripPage {
public:
    FolderLinePage(CPreView& owner, FrameServices& frame);
    void draw() override;

    static QString lineFor(int count, const QString& folder);
};

} // namespace orvan::ui
