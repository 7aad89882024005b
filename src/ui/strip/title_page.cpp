/*
 * A heading page whose title is looked up from titleId_ each time the page is entered, so a draw
 * shows the text loaded at the latest entry.
 */
#include "ui/strip/title_page.h"

#include "ui/common/ui_text.h"

namespace orvan::ui {

TitlePage::TitlePage(CPreView& owner, FrameServices& frame, int titleId)
    : StripPage(owner, frame)
    , titleId_(titleId)
{
}

void TitlePage::enter()
{
    setTitle(textOf(titleId_));
}

} // namespace orvan::ui
