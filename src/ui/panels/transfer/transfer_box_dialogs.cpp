/*
 * Shows the transfer panel's modal windows over the owner widget. The stop question becomes a
 * settle choice, the closing page opens in an HtmlDialog sized from the frame's settings, and
 * messages go through BoxDialogs.
 */
#include "ui/panels/transfer/transfer_box_dialogs.h"

#include "ui/common/frame_services.h"
#include "ui/html/html_dialog.h"
#include "ui/panels/transfer/upload_stop_dialog.h"

namespace orvan::ui {

TransferBoxDialogs::TransferBoxDialogs(QWidget* owner, const FrameServices& frame)
    : owner_(owner)
    , frame_(frame)
    , boxes_(owner)
{
}

upload::SettleChoice TransferBoxDialogs::askHowToSettle()
{
    UploadStopDialog dialog(owner_);
    dialog.exec();
    return dialog.resumeLater() ? upload::SettleChoice::KeepUnsent : upload::SettleChoice::CancelEntirely;
}

void TransferBoxDialogs::showResultPage(const QString& address)
{
    const FrameSettings& settings = frame_.state().settings;
    // The size is read on each call, so a size the session reported through TransferPanel::start's
    // dialogSize call applies to the next page.
    HtmlDialog dialog(settings.htmlDialogW, settings.htmlDialogH, owner_);
    dialog.setModal(true);
    dialog.navigate(address);
    dialog.exec();
}

void TransferBoxDialogs::tell(const QString& text)
{
    boxes_.tell(text);
}

} // namespace orvan::ui
