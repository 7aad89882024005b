/*
 * Passes every row unless programsOnly_ is set and the source is a QFileSystemModel; then only
 * folders and executable files remain.
 */
#include "ui/common/program_file_filter.h"

#include <QFileSystemModel>

namespace orvan::ui {

void ProgramFileFilter::setProgramsOnly(bool on)
{
    if (on == programsOnly_)
        return;
    programsOnly_ = on;
    // Without this, the views keep the rows filtered under the old setting.
    invalidateFilter();
}

bool ProgramFileFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!programsOnly_ || !files)
        return true;
    const QFileInfo info = files->fileInfo(files->index(sourceRow, 0, sourceParent));
    return info.isDir() || info.isExecutable();
}

} // namespace orvan::ui
