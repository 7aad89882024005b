#pragma once

#include <string>
#include <vector>

namespace orvan::upload {

// What an upload session leaves behind, handed from the worker to the window thread once the
// worker is done with it: the pictures not sent, the album folder to resume into, the page
// dialog's size from the sign-in answer, and whether a stop ended the session.
struct TransferOutcome {
    std::vector<std::string> unsent;
    std::string albumFolder;
    int dialogWidth = 0; // 0 when the sign-in answer gave none
    int dialogHeight = 0;
    bool stopped = false; // then the panel asks the user how to settle
};

} // namespace orvan::upload
