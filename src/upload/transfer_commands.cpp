/*
 * Evaluates the enable rules of the four transfer-list commands from a TransferListState snapshot,
 * and isTransferCommandEnabled dispatches on the command number. Both add commands require the
 * list to be below its limit. The two commands that act on the chosen pictures also require
 * pictures to be shown and no special mode to be active.
 */
#include "upload/transfer_commands.h"

#include "upload/transfer_list.h"

namespace orvan::upload {

namespace {

bool belowLimit(const TransferListState& state)
{
    return state.members < TransferList::kLimit;
}

bool choosingAllowed(const TransferListState& state)
{
    return state.picturesShown && !state.specialMode;
}

} // namespace

bool canAddToTransferList(const TransferListState& state)
{
    return belowLimit(state) && choosingAllowed(state) && state.anyChosenNotMember;
}

bool canAddAllToTransferList(const TransferListState& state)
{
    // Adding a whole folder ignores the current choice and the display mode, so this command stays
    // available in a special mode.
    return belowLimit(state) && state.anyFolderPictureNotMember;
}

bool canRemoveAllFromTransferList(const TransferListState& state)
{
    // Clearing needs only one member, so a list at the limit can always be emptied.
    return state.members > 0;
}

bool canRemoveFromTransferList(const TransferListState& state)
{
    return choosingAllowed(state) && state.anyChosenMember;
}

bool isTransferCommandEnabled(int command, const TransferListState& state)
{
    switch (command) {
    case kAddToTransferList:
        return canAddToTransferList(state);
    case kAddAllToTransferList:
        return canAddAllToTransferList(state);
    case kRemoveAllFromTransferList:
        return canRemoveAllFromTransferList(state);
    case kRemoveFromTransferList:
        return canRemoveFromTransferList(state);
    default:
        return false;
    }
}

} // namespace orvan::upload
