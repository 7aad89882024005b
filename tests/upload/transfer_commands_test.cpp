/*
 * Checks isTransferCommandEnabled for the four transfer-list commands over variants of one base
 * state. `with` copies that state and changes one or two fields, so each case shows the effect of
 * just those fields.
 */
#include "upload/transfer_commands.h"

#include <gtest/gtest.h>

using namespace orvan::upload;

namespace {

TEST(TransferCommands, EnableRules)
{
    TransferListState open; // a folder with pictures, one chosen picture that is not yet a member
    open.members = 10;
    open.picturesShown = true;
    open.anyChosenNotMember = true;
    open.anyFolderPictureNotMember = true;

    struct Case {
        const char* name;
        TransferListState state;
        bool add, addAll, removeAll, remove;
    };
    auto with = [&](auto change) {
        TransferListState state = open;
        change(state);
        return state;
    };
    // Together the cases give these rules. Adding stops at 100 members but is allowed at 99.
    // Removing all needs at least one member. Removing one needs a chosen picture that is a
    // member, and is off in special mode or when no pictures are shown. Adding all needs a folder
    // picture not yet on the list.
    const Case cases[] = {
        { "ordinary", open, true, true, true, false },
        { "at the limit", with([](auto& s) { s.members = 100; }), false, false, true, false },
        { "one below", with([](auto& s) { s.members = 99; }), true, true, true, false },
        { "empty list", with([](auto& s) { s.members = 0; }), true, true, false, false },
        { "chosen is member", with([](auto& s) {
             s.anyChosenNotMember = false;
             s.anyChosenMember = true;
         }),
            false, true, true, true },
        { "special mode", with([](auto& s) {
             s.specialMode = true;
             s.anyChosenMember = true;
         }),
            false, true, true, false },
        { "no pictures shown", with([](auto& s) {
             s.picturesShown = false;
             s.anyChosenMember = true;
         }),
            false, true, true, false },
        { "whole folder on the list", with([](auto& s) { s.anyFolderPictureNotMember = false; }), true, false,
            true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isTransferCommandEnabled(kAddToTransferList, c.state), c.add);
        EXPECT_EQ(isTransferCommandEnabled(kAddAllToTransferList, c.state), c.addAll);
        EXPECT_EQ(isTransferCommandEnabled(kRemoveAllFromTransferList, c.state), c.removeAll);
        EXPECT_EQ(isTransferCommandEnabled(kRemoveFromTransferList, c.state), c.remove);
    }
    // A command id that is none of the four is reported as disabled.
    EXPECT_FALSE(isTransferCommandEnabled(40172, open));
}

} // namespace
