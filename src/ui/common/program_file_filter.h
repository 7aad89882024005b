#pragma once

#include <QSortFilterProxyModel>

namespace orvan::ui {

// Lets a file dialog list programs only: folders and the files the user may execute. Off, it lets
// every file through. Stands between a QFileDialog's file system model and its views.
class ProgramFileFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setProgramsOnly(bool on);
    bool programsOnly() const { return programsOnly_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool programsOnly_ = true;
};

} // namespace orvan::ui
