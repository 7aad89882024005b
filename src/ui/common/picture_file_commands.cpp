#include "ui/common/picture_file_commands.h"

#include "operations/picture_rename.h"
#include "operations/picture_transfer.h"
#include "operations/picture_trash.h"
#include "ui/common/frame_services.h"
#include "ui/common/tree_pane.h"
#include "ui/common/ui_text.h"
#include "ui/common/user_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace orvan::ui {

namespace {

constexpr int kTextMoveFailed = 32788;
constexpr int kTextCopyFailed = 32794;
constexpr int kTextAskTrash = 33200;
constexpr int kTextAskPermanent = 33201;
constexpr int kTextDeleteFailed = 33202;

using operations::PictureTransfer;
using operations::PictureTrash;
using operations::TransferResult;
using operations::TrashResult;

// The index of the picture to show after the one at `index` left a list that now holds
// `remaining` pictures: the next one, or the one before at the end.
int indexAfterRemoval(int index, int remaining)
{
    if (remaining <= 0)
        return 0;
    if (index >= remaining)
        index = remaining - 1;
    return std::max(index, 0) % remaining;
}

} // namespace

PictureFileCommands::PictureFileCommands(FrameServices& frame, TreePane& tree, UserDialogs& dialogs)
    : frame_(frame)
    , tree_(tree)
    , dialogs_(dialogs)
{
}

void PictureFileCommands::forget(const QString& picture)
{
    // Without a hook of its own the picture view at least empties its cache at its next show.
    frame_.mutableState().reloadRequested = true;
    if (forget_)
        forget_(picture);
}

void PictureFileCommands::deleteCurrent()
{
    const FrameState& state = frame_.state();
    const QString picture = state.currentPicture();
    if (state.informationShown || state.slideShowRunning || picture.isEmpty())
        return;
    // No desktop shell asks for us, so the program asks itself.
    if (!dialogs_.askYesNo(uiText(kTextAskTrash, { picture })))
        return;
    if (PictureTrash::moveToTrash(picture) == TrashResult::Unavailable) {
        if (!dialogs_.askYesNo(uiText(kTextAskPermanent, { picture })))
            return;
        if (!PictureTrash::deletePermanently(picture)) {
            dialogs_.tell(uiText(kTextDeleteFailed, { picture }));
            return;
        }
    }
    forget(picture);
    FrameState& changed = frame_.mutableState();
    changed.currentIndex = indexAfterRemoval(changed.currentIndex, changed.count() - 1);
    frame_.openFolder(changed.folderPath, changed.includeSubfolders);
}

void PictureFileCommands::dropCurrentFromList()
{
    FrameState& state = frame_.mutableState();
    const int index = state.currentIndex;
    state.pictures.removeAt(index);
    if (index < state.pictureTexts.size())
        state.pictureTexts.removeAt(index);
    state.currentIndex = indexAfterRemoval(index, state.count());
    if (state.hasPictures()) {
        frame_.setViewMode(state.viewMode);
        return;
    }
    frame_.setViewMode(kModeStart);
    frame_.showTree();
}

void PictureFileCommands::dropOnFolder(const QString& folder, bool copy)
{
    const QString picture = frame_.state().currentPicture();
    if (picture.isEmpty() || folder.isEmpty())
        return;
    tree_.setBusy(true);
    if (copy) {
        switch (PictureTransfer::copy(picture, folder)) {
        case TransferResult::Done:
            // The copy may have replaced a picture of that name, which must not show from a cache.
            forget(QDir(folder).filePath(QFileInfo(picture).fileName()));
            break;
        case TransferResult::Failed:
            dialogs_.tell(uiText(kTextCopyFailed, { picture, folder }));
            break;
        case TransferResult::SameFile:
            break;
        }
    } else {
        switch (PictureTransfer::move(picture, folder)) {
        case TransferResult::Done:
            forget(picture);
            dropCurrentFromList();
            break;
        case TransferResult::Failed:
            dialogs_.tell(uiText(kTextMoveFailed, { picture, folder }));
            break;
        case TransferResult::SameFile:
            break;
        }
    }
    tree_.setBusy(false);
}

bool PictureFileCommands::renameCurrent(const QString& typed)
{
    const QString picture = frame_.state().currentPicture();
    if (picture.isEmpty())
        return false;
    const std::optional<QString> renamed = operations::PictureRename::rename(picture, typed);
    if (!renamed)
        return false;
    if (*renamed != picture)
        forget(picture);
    FrameState& state = frame_.mutableState();
    state.renameShown = false;
    if (state.folderPath.isEmpty()) {
        // A picture opened on its own (from the command line) has no folder to list again.
        state.pictures[state.currentIndex] = *renamed;
        frame_.setViewMode(kModeDisplay);
        frame_.showPictureAt(state.currentIndex);
        return true;
    }
    frame_.openFolder(state.folderPath, state.includeSubfolders);
    // The picture keeps being the current one under its new name and sorted place.
    const int index = static_cast<int>(frame_.state().pictures.indexOf(*renamed));
    if (index >= 0)
        frame_.showPictureAt(index);
    return true;
}

} // namespace orvan::ui
