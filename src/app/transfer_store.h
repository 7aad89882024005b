#pragma once

#include <QByteArray>
#include <QString>

namespace orvan::app {

// The frame's transfer list as far as the frame itself needs it: loaded at construction, saved
// at exit, asked whether it is empty. Until the upload's own list takes its place the file's
// bytes are kept as they were read and written back unchanged, so no stored list is lost.
class TransferStore {
public:
    // "Orvan.db" next to the program when that folder is writable, else in the user's data
    // folder; ORVAN_DATA_DIR overrides the folder.
    static QString databasePath();
    // A folder on a CD/DVD file system or a read-only mount: the list is not saved there.
    static bool onReadOnlyMedium(const QString& path);

    // A missing file gives an empty list and counts as success.
    bool load(const QString& path);
    // Creates the file anew; false when it cannot be written.
    bool save(const QString& path) const;

    bool empty() const { return bytes_.isEmpty(); }

private:
    QByteArray bytes_;
};

} // namespace orvan::app
