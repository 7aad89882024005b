#pragma once

namespace orvan::upload {

// The transfer-list commands of the context menus and the toolbar, by their command numbers.
enum TransferCommand : int {
    kAddToTransferList = 40168,
    kAddAllToTransferList = 40169,
    kRemoveAllFromTransferList = 40170,
    kRemoveFromTransferList = 40171,
};

// What the enable rules of the transfer-list commands look at, gathered by the main frame when a
// menu is shown. "Chosen" are the current picture (single-picture mode) or the selected
// thumbnails (thumbnail mode).
struct TransferListState {
    int members = 0;
    bool picturesShown = false;
    bool specialMode = false; // a panel other than the picture display or overview is up
    bool anyChosenNotMember = false;
    bool anyChosenMember = false;
    bool anyFolderPictureNotMember = false;
};

bool canAddToTransferList(const TransferListState& state);
bool canAddAllToTransferList(const TransferListState& state);
bool canRemoveAllFromTransferList(const TransferListState& state);
bool canRemoveFromTransferList(const TransferListState& state);

// The rule for one of the four commands; false for any other number.
bool isTransferCommandEnabled(int command, const TransferListState& state);

} // namespace orvan::upload
