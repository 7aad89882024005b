#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvan::ui {

// The items of the overview list: one per picture of the folder, in list order, with the file
// name as text and the placeholder as icon until the loader brings the thumbnail (or the
// failure bitmap). Pictures on the transfer list show the badge whenever they are drawn, so a
// change of the list shows at the next repaint.
class OverviewModel : public QAbstractListModel {
public:
    using OnTransferList = std::function<bool(const QString& path)>;

    OverviewModel(QStringList pictures, OnTransferList onTransferList, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The loader's result for `row`: its icon, or a null image for a file that failed.
    void setIcon(std::size_t row, const QImage& icon);
    const QString& path(int row) const { return pictures_.at(row); }
    bool isLoaded(std::size_t row) const { return row < icons_.size() && !icons_[row].isNull(); }
    // How many pictures have their thumbnail or failure mark.
    int loadedCount() const { return loaded_; }

private:
    QStringList pictures_;
    OnTransferList onTransferList_;
    std::vector<QImage> icons_;
    QImage placeholder_;
    QImage failure_;
    QImage badge_;
    int loaded_ = 0;
};

} // namespace orvan::ui
