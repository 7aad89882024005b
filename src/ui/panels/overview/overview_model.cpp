/*
 * Holds one row per picture path and answers the list view's text, tooltip and icon queries from
 * that list and a parallel vector of icons. Rows start with null icons, which data() shows as the
 * placeholder. setIcon stores the loader's result, counts the row as loaded on its first result
 * and signals the change so the view repaints that item. The transfer badge goes onto the local
 * image returned by each query, never into the stored icon.
 */
#include "ui/panels/overview/overview_model.h"

#include "picture/overview_icon.h"
#include "resources/artwork.h"

#include <QFileInfo>

namespace orvan::ui {

namespace {
constexpr int kPlaceholderBitmap = 253;
constexpr int kFailureBitmap = 256;
constexpr int kTransferBadge = 266;
} // namespace

OverviewModel::OverviewModel(QStringList pictures, OnTransferList onTransferList, QObject* parent)
    : QAbstractListModel(parent)
    , pictures_(std::move(pictures))
    , onTransferList_(std::move(onTransferList))
    , icons_(static_cast<std::size_t>(pictures_.size()))
    , placeholder_(resources::image(kPlaceholderBitmap))
    , failure_(resources::image(kFailureBitmap))
    , badge_(resources::image(kTransferBadge))
{
}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(pictures_.size());
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= pictures_.size())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(pictures_.at(index.row())).fileName();
    case Qt::ToolTipRole:
        return pictures_.at(index.row());
    case Qt::DecorationRole: {
        if (icons_[row].isNull())
            return placeholder_;
        QImage icon = icons_[row];
        // Failed rows hold the shared failure image itself, so equal cache keys tell them apart
        // from decoded icons; the failure mark never gets a badge.
        const bool failed = icon.cacheKey() == failure_.cacheKey();
        if (!failed && onTransferList_ && onTransferList_(pictures_.at(index.row())))
            picture::putTransferBadge(icon, badge_);
        return icon;
    }
    default:
        return {};
    }
}

void OverviewModel::setIcon(std::size_t row, const QImage& icon)
{
    if (row >= icons_.size())
        return;
    // A row counts only on its first result, so a repeated setIcon for the same row leaves
    // loadedCount unchanged.
    if (icons_[row].isNull())
        ++loaded_;
    icons_[row] = icon.isNull() ? failure_ : icon;
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed, { Qt::DecorationRole });
}

} // namespace orvan::ui
