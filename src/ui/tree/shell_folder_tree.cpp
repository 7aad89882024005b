/*
 * Builds and navigates the items of the folder tree's control. Each item keeps its folder path,
 * its Kind and a listed flag in data roles of column 0. build() fills the top level and the
 * favourites. listChildren() lists a folder's subfolders the first time it is asked. treePath(),
 * findTreePath() and treePathOfFolder() translate between items, tree paths and folder paths.
 * findTreePath() lists and expands items only along the way to its target, so the rest of the tree
 * stays unlisted.
 */
#include "ui/tree/shell_folder_tree.h"

#include "ui/common/ui_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace orvan::ui {

namespace {

// Roles are read back by kind(), folderPath() and listChildren(); an item without the kind role
// reads as 0, which no Kind value equals.
constexpr int kPathRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kListedRole = Qt::UserRole + 2;
constexpr int kTextFavourites = 32812;

constexpr QDir::Filters kFolderFilter = QDir::Dirs | QDir::NoDotAndDotDot;

// Only checks whether a first subfolder exists, so the expand indicator can be set without listing
// the whole folder.
bool hasSubfolders(const QString& path)
{
    return QDirIterator(path, kFolderFilter).hasNext();
}

// Ignores case first and compares exactly only on a tie, so the order stays strict: "abc" < "Abd",
// and "ABC" < "abc" because they tie ignoring case.
bool lessIgnoringCase(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// Where `child` goes among the children of `parent` (or the top level) so they stay sorted.
int sortedPlace(const QTreeWidgetItem* parent, const QString& text)
{
    // Stops at the first child that does not rank below `text`. Example: with children "a", "c"
    // and text "b", the place is 1.
    int place = 0;
    while (place < parent->childCount() && lessIgnoringCase(parent->child(place)->text(0), text))
        ++place;
    return place;
}

} // namespace

ShellFolderTree::ShellFolderTree(QTreeWidget& tree, const Favourites& favourites)
    : tree_(tree)
    , favourites_(favourites)
{
}

QTreeWidgetItem* ShellFolderTree::makeFolderItem(const QString& text, const QString& path)
{
    auto* item = new QTreeWidgetItem(QStringList { text });
    item->setData(0, kPathRole, path);
    item->setData(0, kKindRole, kFolder);
    item->setIcon(0, tree_.style()->standardIcon(QStyle::SP_DirIcon));
    // Shows the arrow only when there is something to list; listChildren() hides it again if the
    // listing turns out empty.
    item->setChildIndicatorPolicy(
        hasSubfolders(path) ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
    return item;
}

void ShellFolderTree::build(const std::vector<TopFolder>& top)
{
    // clear() deletes every item, including the old favourites root, so favouritesRoot_ is
    // replaced below before anything uses it.
    tree_.clear();
    for (const TopFolder& folder : top)
        tree_.addTopLevelItem(makeFolderItem(folder.text, folder.path));

    // The favourites root gets no path role, so folderPath() returns empty for it.
    favouritesRoot_ = new QTreeWidgetItem(QStringList { uiText(kTextFavourites) });
    favouritesRoot_->setData(0, kKindRole, kFavouritesRoot);
    QFont bold = favouritesRoot_->font(0);
    bold.setBold(true);
    favouritesRoot_->setFont(0, bold);
    favouritesRoot_->setIcon(0, tree_.style()->standardIcon(QStyle::SP_DirLinkIcon));
    tree_.addTopLevelItem(favouritesRoot_);
    // Stored order, not sorted: the user's order of adding them.
    for (const Favourite& favourite : favourites_.entries())
        favouritesRoot_->addChild(makeFavouriteItem(favourite));
}

void ShellFolderTree::listChildren(QTreeWidgetItem* item)
{
    // The flag is set before listing, so a second call on a folder that turned out empty does not
    // list it again.
    if (!item || kind(item) != kFolder || item->data(0, kListedRole).toBool())
        return;
    item->setData(0, kListedRole, true);
    const QDir dir(folderPath(item));
    // Listed unsorted and then sorted with lessIgnoringCase, the same order that sortedPlace()
    // assumes.
    QStringList names = dir.entryList(kFolderFilter, QDir::NoSort);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    for (const QString& name : names)
        item->addChild(makeFolderItem(name, dir.filePath(name)));
    if (names.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

ShellFolderTree::Kind ShellFolderTree::kind(const QTreeWidgetItem* item)
{
    return static_cast<Kind>(item ? item->data(0, kKindRole).toInt() : 0);
}

QString ShellFolderTree::folderPath(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kPathRole).toString() : QString();
}

QString ShellFolderTree::treePath(const QTreeWidgetItem* item)
{
    // Walks from the item up to the top and prepends each text. Example: a child "pics" under the
    // top item "/home/ann" gives "/home/ann/pics/".
    QString path;
    // The root folder's text "/" is its own separator, so every folder's tree path reads as its
    // folder path followed by "/".
    for (; item; item = item->parent()) {
        const QString text = item->text(0);
        path.prepend(text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/'));
    }
    return path;
}

QTreeWidgetItem* ShellFolderTree::findTreePath(const QString& target)
{
    // Descends one level at a time. Each level contributes only the item whose tree path is the
    // longest prefix of the target. Example: for "/home/ann/pics/", both "/home/ann/" and "/" are
    // prefixes, and the longer one wins.
    QList<QTreeWidgetItem*> level;
    for (int i = 0; i < tree_.topLevelItemCount(); ++i)
        level.append(tree_.topLevelItem(i));
    while (!level.isEmpty()) {
        // The item that holds the target most closely: the home folder rather than the root.
        QTreeWidgetItem* closest = nullptr;
        qsizetype closestLength = 0;
        for (QTreeWidgetItem* item : level) {
            const QString path = treePath(item);
            if (path == target)
                return item;
            // Each tree path ends in "/", so a prefix match covers whole names: "/home/an/" does
            // not match "/home/ann/".
            if (target.startsWith(path) && path.size() > closestLength) {
                closest = item;
                closestLength = path.size();
            }
        }
        // Items expanded on earlier levels stay expanded even when the search fails here.
        if (!closest)
            return nullptr;
        listChildren(closest);
        closest->setExpanded(true);
        level.clear();
        for (int i = 0; i < closest->childCount(); ++i)
            level.append(closest->child(i));
    }
    return nullptr;
}

QString ShellFolderTree::treePathOfFolder(const QString& folder) const
{
    // cleanPath drops a trailing "/" and resolves "." and "..", so "/home/ann/pics/" compares as
    // "/home/ann/pics".
    const QString clean = QDir::cleanPath(folder);
    const QTreeWidgetItem* best = nullptr;
    QString bestPath;
    for (int i = 0; i < tree_.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree_.topLevelItem(i);
        const QString path = QDir::cleanPath(folderPath(top));
        // Skips any top item not longer than the best so far. The longest top folder holding the
        // folder wins, whatever the order of the top level.
        if (kind(top) != kFolder || path.isEmpty() || path.size() <= bestPath.size())
            continue;
        // The slash keeps "/mnt/data" from claiming "/mnt/database"; the root "/" already ends in
        // one.
        const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        if (clean == path || clean.startsWith(prefix)) {
            best = top;
            bestPath = path;
        }
    }
    if (!best)
        return QString();
    // Example: the best top folder is "/home/ann" and the folder is "/home/ann/pics/trips". The
    // remainder "/pics/trips" splits into two parts, which gives "/home/ann/pics/trips/".
    QString result = treePath(best);
    for (const QString& part : clean.mid(bestPath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        result += part + QLatin1Char('/');
    return result;
}

QTreeWidgetItem* ShellFolderTree::makeFavouriteItem(const Favourite& favourite)
{
    auto* item = new QTreeWidgetItem(QStringList { favourite.name });
    item->setData(0, kPathRole, favourite.folderPath);
    item->setData(0, kKindRole, kFavourite);
    item->setIcon(0, tree_.style()->standardIcon(QStyle::SP_FileLinkIcon));
    return item;
}

QTreeWidgetItem* ShellFolderTree::addFavouriteItem(const Favourite& favourite)
{
    QTreeWidgetItem* item = makeFavouriteItem(favourite);
    // The linear scan puts the new item before the first child that does not rank below its name.
    favouritesRoot_->insertChild(sortedPlace(favouritesRoot_, favourite.name), item);
    return item;
}

QTreeWidgetItem* ShellFolderTree::favouriteItem(const QString& name) const
{
    // Matches the shown text exactly, with case; when names repeat, the first one wins.
    for (int i = 0; i < favouritesRoot_->childCount(); ++i) {
        if (favouritesRoot_->child(i)->text(0) == name)
            return favouritesRoot_->child(i);
    }
    return nullptr;
}

} // namespace orvan::ui
