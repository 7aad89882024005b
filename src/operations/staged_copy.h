#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace orvan::operations {

// A copy of a file that is first written to a temporary file in the target folder and only then
// put in place under its name, so a failed or short copy never touches an existing file of that
// name. The temporary file is removed when the copy is not placed. Used by the copy and by a move
// across file systems.
class StagedCopy {
public:
    // Copies `source` into a temporary file in `targetFolder` and checks its size against the
    // source. isReady() tells whether that worked.
    StagedCopy(const QString& source, const QString& targetFolder);

    bool isReady() const { return ready_; }

    // Puts the copy in place under `target`, replacing an existing file of that name.
    bool replace(const QString& target);
    // Puts the copy in place under `target` only when no such file exists.
    bool placeWithoutReplacing(const QString& target);

private:
    bool copyBytes(const QString& source);

    std::unique_ptr<QTemporaryFile> temporary_;
    bool ready_ = false;
};

} // namespace orvan::operations
