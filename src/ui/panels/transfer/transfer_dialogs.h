#pragma once

#include "upload/transfer_list.h"

#include <QString>

namespace orvan::ui {

// The modal windows of the transfer panel. The program shows real ones (TransferBoxDialogs);
// tests answer them without a blocking window.
class TransferDialogs {
public:
    virtual ~TransferDialogs() = default;

    // The question after a stopped transfer: give the album up entirely, or resume it later.
    virtual upload::SettleChoice askHowToSettle() = 0;
    // The service's closing page of an album; returns once the user has closed it.
    virtual void showResultPage(const QString& address) = 0;
    // A message with an OK button.
    virtual void tell(const QString& text) = 0;
};

} // namespace orvan::ui
