#pragma once

#include "ui/common/box_dialogs.h"
#include "ui/panels/transfer/transfer_dialogs.h"

class QWidget;

namespace orvan::ui {

class FrameServices;

// The real modal windows of the transfer panel over the main window: the stop question
// "Upload abbrechen", the closing page in an HtmlDialog of the frame's dialog size, and messages.
class TransferBoxDialogs : public TransferDialogs {
public:
    TransferBoxDialogs(QWidget* owner, const FrameServices& frame);

    upload::SettleChoice askHowToSettle() override;
    void showResultPage(const QString& address) override;
    void tell(const QString& text) override;

private:
    QWidget* owner_;
    const FrameServices& frame_;
    BoxDialogs boxes_;
};

} // namespace orvan::ui
