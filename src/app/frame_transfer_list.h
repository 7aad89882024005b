#pragma once

#include "ui/common/frame_state.h"
#include "upload/transfer_commands.h"
#include "upload/transfer_list.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvan::app {

// The main frame's transfer list with its file: loaded when the frame is made, saved when it
// goes, and the frame's commands on it. Paths are the frame's (exact) picture paths; the list
// keeps them as the file system's bytes.
class FrameTransferList {
public:
    // Reads the list file (a damaged one keeps what could be read) and takes the album folder
    // stored with the settings.
    void load(const QString& albumFolder);
    // Writes the list file anew, making its folder first; nothing on a read-only medium. False
    // when the file could not be written.
    bool save() const;
    const QString& path() const { return path_; }

    upload::TransferList& list() { return list_; }
    const upload::TransferList& list() const { return list_; }
    bool contains(const QString& picture) const;

    // What the enable rules of 40168-40171 look at.
    upload::TransferListState stateFor(const ui::FrameState& frame) const;
    // The current picture, or the selected thumbnails on the overview page.
    static QStringList chosenPictures(const ui::FrameState& frame);

    // Adds the pictures unless that passes the limit; then nothing changes and the limit message
    // comes back.
    std::optional<QString> add(const QStringList& pictures);
    void remove(const QStringList& pictures);
    void clear() { list_.Clear(); }

    // Message 33013 for the list file at `path`.
    static QString saveFailedMessage(const QString& path);

private:
    upload::TransferList list_;
    QString path_;
};

} // namespace orvan::app
