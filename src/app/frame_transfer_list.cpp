/*
 * Holds the frame's transfer list and its file. Picture paths pass to upload::TransferList as
 * file-system bytes through toFileBytes. load fixes the file path and the album folder, and save
 * writes the file back. stateFor gathers the membership facts the command rules need, both for the
 * current picture or overview selection and for the whole folder.
 */
#include "app/frame_transfer_list.h"

#include "app/transfer_list_path.h"
#include "resources/strings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orvan::app {

namespace {

std::vector<std::string> fileBytesOf(const QStringList& pictures)
{
    std::vector<std::string> result;
    result.reserve(static_cast<size_t>(pictures.size()));
    for (const QString& picture : pictures)
        result.push_back(toFileBytes(picture));
    return result;
}

} // namespace

void FrameTransferList::load(const QString& albumFolder)
{
    // The path is fixed at load; save and path() use this same value.
    path_ = transferListPath();
    list_.Load(toFileBytes(path_));
    list_.setAlbumFolder(albumFolder.toStdString());
}

bool FrameTransferList::save() const
{
    if (onReadOnlyMedium(path_))
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return list_.Save(toFileBytes(path_));
}

bool FrameTransferList::contains(const QString& picture) const
{
    return list_.IsMember(toFileBytes(picture));
}

QStringList FrameTransferList::chosenPictures(const ui::FrameState& frame)
{
    // The selection counts only in full-page mode on the overview page. Otherwise the current
    // picture is chosen, or nothing when there is none.
    if (frame.settings.fullPageMode && frame.viewMode == ui::kModeOverview)
        return frame.selectedPictures;
    const QString current = frame.currentPicture();
    return current.isEmpty() ? QStringList() : QStringList { current };
}

upload::TransferListState FrameTransferList::stateFor(const ui::FrameState& frame) const
{
    upload::TransferListState state;
    state.members = list_.size();
    state.picturesShown = frame.hasPictures();
    // Any mode other than display and overview counts as special.
    state.specialMode = frame.viewMode != ui::kModeDisplay && frame.viewMode != ui::kModeOverview;
    for (const QString& picture : chosenPictures(frame)) {
        const bool member = contains(picture);
        state.anyChosenMember = state.anyChosenMember || member;
        state.anyChosenNotMember = state.anyChosenNotMember || !member;
    }
    state.anyFolderPictureNotMember = std::any_of(frame.pictures.cbegin(), frame.pictures.cend(),
        [this](const QString& picture) { return !contains(picture); });
    return state;
}

std::optional<QString> FrameTransferList::add(const QStringList& pictures)
{
    const upload::TransferList::AddResult result = list_.Add(fileBytesOf(pictures));
    if (result.accepted)
        return std::nullopt;
    // A refused add returns the limit message text built by TransferList.
    return QString::fromStdString(upload::TransferList::limitMessage(result));
}

void FrameTransferList::remove(const QStringList& pictures)
{
    list_.Remove(fileBytesOf(pictures));
}

QString FrameTransferList::saveFailedMessage(const QString& path)
{
    QString text = QString::fromUtf8(resources::text(33013));
    // Only the first %s is replaced by the path; text without one comes back unchanged.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, path);
    return text;
}

} // namespace orvan::app
