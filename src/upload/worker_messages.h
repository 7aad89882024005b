#pragma once

namespace orvan::upload {

// Messages that workers post to the main frame. The numbers are the frame's private message
// numbers; as Qt events their type is QEvent::User + the number (see worker_event.h).
enum class WorkerMessage : int {
    ShowProgressDialog = 0x8004, // text: replaces the page window by one showing that address
    CloseProgressDialog = 0x8005, // destroys the page window and repaints the picture view
    TransferPanelText = 0x8006, // text: the transfer panel's first text operation (log line)
    CurrentPicture = 0x800A, // number: select and show that item in the transfer panel's list
    TransferPanelPage = 0x800B, // text: the transfer panel's second text operation
};

} // namespace orvan::upload
