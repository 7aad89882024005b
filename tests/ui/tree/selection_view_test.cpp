/*
 * Drives CSelectionView, the folder tree, against a TestFrame and ScriptedDialogs over a temporary
 * folder tree from FolderFixture. Each test gets a new view whose only top folder is that tree's
 * root, followed by a bold favourites root as the last top-level item. item() selects a folder by
 * tree path, which opens it in the frame unless the view is busy or the frame says to ignore tree
 * selections. Tests then check the frame's logged openings, the pictures in its state, the
 * messages the scripted dialogs got, and the settings written when the view is destroyed.
 */
#include "ui/tree/selection_view.h"

#include "ui/common/ui_text.h"
#include "ui/support/folder_fixture.h"
#include "ui/support/scripted_dialogs.h"
#include "ui/support/test_frame.h"
#include "ui/support/widget_test.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

namespace orvan::ui {
namespace {

using testing::FolderFixture;
using testing::ScriptedDialogs;
using testing::TestFrame;

// Texts of the direct children only, in tree order.
QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

// Separators read as "--" so expected menus show where they fall; a null menu gives an empty list.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

class SelectionViewTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        // Stops the test if the temporary folder could not be made.
        ASSERT_TRUE(files.root.isValid());
        makeView();
    }

    // Called again by tests after changing settings; when a view exists, the new one is built
    // before the assignment destroys the old one.
    void makeView()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        // Keeps a pointer to the scripted dialogs after ownership passes to the view, so tests can
        // script names and read messages.
        dialogs = scripted.get();
        view = std::make_unique<CSelectionView>(
            frame, std::move(scripted), std::vector<TopFolder> { { files.path(), files.path() } }, nullptr);
    }

    // A path that can't be selected fails the test; selecting also opens the folder in the frame
    // unless something holds it back.
    QTreeWidgetItem* item(const QString& relative)
    {
        EXPECT_TRUE(view->selectTreePath(files.treePath(relative)));
        return view->currentItem();
    }

    // The favourites root comes after the top folders.
    QTreeWidgetItem* favouritesRoot() const { return view->topLevelItem(view->topLevelItemCount() - 1); }

    FolderFixture files;
    TestFrame frame;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<CSelectionView> view;
};

// Expects Alpha, beta, Zeta: sorted regardless of case, with hidden folders and files left out.
TEST_F(SelectionViewTest, ListsFoldersOnlySortedWithoutHiddenOnes)
{
    ASSERT_EQ(view->topLevelItemCount(), 2);
    EXPECT_EQ(view->topLevelItem(0)->text(0), files.path());
    EXPECT_EQ(favouritesRoot()->text(0), QStringLiteral("Favoriten"));
    EXPECT_TRUE(favouritesRoot()->font(0).bold());
    // Nothing is listed before the first expansion.
    EXPECT_EQ(view->topLevelItem(0)->childCount(), 0);
    view->topLevelItem(0)->setExpanded(true);
    EXPECT_EQ(childTexts(view->topLevelItem(0)), (QStringList { "Alpha", "beta", "Zeta" }));
    // Building does not open a folder.
    EXPECT_TRUE(frame.opened.empty());
}

// Selecting a nested path opens that folder, whose only picture is t.jpg.
TEST_F(SelectionViewTest, SelectsByTreePathDownToANestedFolder)
{
    EXPECT_TRUE(view->selectTreePath(files.treePath(QStringLiteral("Alpha/Innen/Tief"))));
    EXPECT_EQ(view->selectedFolder(), files.path(QStringLiteral("Alpha/Innen/Tief")));
    EXPECT_EQ(view->selectedTreePath(), files.treePath(QStringLiteral("Alpha/Innen/Tief")));
    ASSERT_FALSE(frame.opened.empty());
    EXPECT_EQ(frame.opened.back().path, files.path(QStringLiteral("Alpha/Innen/Tief")));
    EXPECT_EQ(frame.state().pictures, QStringList { files.path(QStringLiteral("Alpha/Innen/Tief/t.jpg")) });

    // A path that is no longer there selects nothing.
    EXPECT_FALSE(view->selectTreePath(files.treePath(QStringLiteral("Alpha/Fehlt"))));
    EXPECT_EQ(view->currentItem(), nullptr);
    EXPECT_TRUE(view->selectedFolder().isEmpty());
}

// With the home folder beside the root, a folder is found below the top folder that holds it
// most closely, and every tree path reads as the folder path followed by "/".
TEST_F(SelectionViewTest, TreePathsReadLikeFolderPaths)
{
    // A frame of its own, so this view's openings don't mix with the shared frame.
    TestFrame otherFrame;
    CSelectionView both(otherFrame, std::make_unique<ScriptedDialogs>(),
        { { files.path(QStringLiteral("Alpha")), files.path(QStringLiteral("Alpha")) },
            { QStringLiteral("/"), QStringLiteral("/") } },
        nullptr);
    struct Case {
        const char* folder;
        int top;
    };
    // Alpha/Innen lies under both the Alpha top folder and "/", and is expected below Alpha, the
    // closer one; beta is only under "/".
    for (const Case& c : { Case { "Alpha/Innen", 0 }, Case { "beta", 1 }, Case { "Alpha", 0 } }) {
        SCOPED_TRACE(c.folder);
        both.selectFolder(files.path(QString::fromUtf8(c.folder)));
        QTreeWidgetItem* top = both.currentItem();
        while (top && top->parent())
            top = top->parent();
        EXPECT_EQ(top, both.topLevelItem(c.top));
        EXPECT_EQ(both.selectedTreePath(), files.path(QString::fromUtf8(c.folder)) + QLatin1Char('/'));
        EXPECT_EQ(both.selectedFolder(), files.path(QString::fromUtf8(c.folder)));
    }
    // The root's tree path is a single "/", not "//".
    both.selectFolder(QStringLiteral("/"));
    EXPECT_EQ(both.selectedTreePath(), QStringLiteral("/"));
}

// Start-up and refresh rebuild the tree with the frame's flag set: the folder is selected, by
// tree path or by folder path, but not opened by the tree.
TEST_F(SelectionViewTest, RebuildSelectsWithoutOpeningWhileTheFrameSaysSo)
{
    frame.mutableState().ignoreTreeSelection = true;
    // The same folder in three spellings: tree path, folder path, and folder path with a trailing
    // slash.
    for (const QString& target : { files.treePath(QStringLiteral("Alpha/Innen")),
             files.path(QStringLiteral("Alpha/Innen")), files.path(QStringLiteral("Alpha/Innen/")) }) {
        SCOPED_TRACE(target.toStdString());
        view->rebuildAndSelect(target);
        EXPECT_EQ(view->selectedFolder(), files.path(QStringLiteral("Alpha/Innen")));
    }
    EXPECT_TRUE(frame.opened.empty());
}

// Alpha holds three pictures: index 2 is remembered on leaving and restored on return, while beta
// starts at 0.
TEST_F(SelectionViewTest, ReturningToAFolderRestoresItsPictureIndex)
{
    item(QStringLiteral("Alpha"));
    ASSERT_EQ(frame.state().count(), 3);
    frame.mutableState().currentIndex = 2;
    item(QStringLiteral("beta"));
    EXPECT_EQ(frame.state().currentIndex, 0);
    item(QStringLiteral("Alpha"));
    EXPECT_EQ(frame.state().currentIndex, 2);
    // The restored picture is also shown, logged by its path.
    EXPECT_EQ(frame.shown.back(), files.path(QStringLiteral("Alpha/a3.jpg")));
}

// Alpha counts three pictures alone and four with its subfolders.
TEST_F(SelectionViewTest, CtrlClickOpensWithSubfolders)
{
    view->resize(400, 400);
    view->show();
    // Item rectangles are only valid for clicks once the window is shown and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->topLevelItem(0)->setExpanded(true);
    QTreeWidgetItem* alpha = view->topLevelItem(0)->child(0);
    QTreeWidgetItem* beta = view->topLevelItem(0)->child(1);

    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualItemRect(alpha).center());
    ASSERT_FALSE(frame.opened.empty());
    EXPECT_EQ(frame.opened.back().path, files.path(QStringLiteral("Alpha")));
    EXPECT_TRUE(frame.opened.back().includeSubfolders);
    EXPECT_EQ(frame.state().count(), 4);
    EXPECT_EQ(view->currentItem(), alpha);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualItemRect(beta).center());
    EXPECT_EQ(frame.opened.back().path, files.path(QStringLiteral("beta")));
    EXPECT_FALSE(frame.opened.back().includeSubfolders);

    // Ctrl+click on the folder already selected opens it again with its subfolders.
    frame.mutableState().folderPath = files.path(QStringLiteral("beta"));
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualItemRect(beta).center());
    EXPECT_TRUE(frame.opened.back().includeSubfolders);
    EXPECT_EQ(view->currentItem(), beta);
}

// A picture dragged over the tree selects folders without opening them; resting on one expands it.
TEST_F(SelectionViewTest, DragSelectsWithoutOpeningAndHoverExpands)
{
    view->resize(400, 400);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->topLevelItem(0)->setExpanded(true);
    QTreeWidgetItem* alpha = view->topLevelItem(0)->child(0);
    // Screen position of Alpha's row, as a drag over the tree would report it.
    const QPoint over = view->viewport()->mapToGlobal(view->visualItemRect(alpha).center());

    EXPECT_TRUE(view->contains(over));
    // The real cursor is moved there before asking, as during a drag.
    QCursor::setPos(over);
    EXPECT_EQ(view->hoverFolderAt(over), files.path(QStringLiteral("Alpha")));
    EXPECT_EQ(view->currentItem(), alpha);
    EXPECT_EQ(view->folderAt(over), files.path(QStringLiteral("Alpha")));
    EXPECT_FALSE(alpha->isExpanded());
    // Expansion comes later, so the test polls for up to three seconds.
    QDeadlineTimer deadline(3000);
    while (!alpha->isExpanded() && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_TRUE(alpha->isExpanded());
    // While hovering, the view reports busy; endHover clears it, and the frame has still opened
    // nothing.
    EXPECT_TRUE(view->isBusy());
    view->endHover();
    EXPECT_FALSE(view->isBusy());
    EXPECT_TRUE(frame.opened.empty());
}

TEST_F(SelectionViewTest, BusyFlagKeepsSelectionsFromOpening)
{
    // While busy, selection moves without opening; the first selection after clearing opens
    // exactly once.
    view->setBusy(true);
    item(QStringLiteral("Alpha"));
    EXPECT_TRUE(frame.opened.empty());
    view->setBusy(false);
    item(QStringLiteral("beta"));
    EXPECT_EQ(frame.opened.size(), 1u);
}

TEST_F(SelectionViewTest, NavigationKeysAndWheelGoToThePictures)
{
    item(QStringLiteral("Alpha"));
    QTreeWidgetItem* selected = view->currentItem();
    view->show();
    view->setFocus();
    // Eleven keys, none of which may move the tree's selection; each reaches the frame in order.
    const Qt::Key keys[] = { Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown,
        Qt::Key_Home, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_R };
    for (Qt::Key key : keys)
        QTest::keyClick(view.get(), key);
    EXPECT_EQ(frame.keys, std::vector<int>(std::begin(keys), std::end(keys)));
    EXPECT_EQ(view->currentItem(), selected);

    frame.keys.clear();
    const QPointF inside(10, 10);
    // Wheel up (+120) reaches the frame as Right and wheel down (-120) as Left; the selection
    // stays.
    for (int delta : { 120, -120 }) {
        QWheelEvent wheel(inside, view->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
    }
    EXPECT_EQ(frame.keys, (std::vector<int> { Qt::Key_Right, Qt::Key_Left }));
    EXPECT_EQ(view->currentItem(), selected);
}

TEST_F(SelectionViewTest, FavouritesAreReadAndWrittenAsTriples)
{
    // One favourite stored as a triple; the extra "Rest|" field is dropped on reading and absent
    // when saved.
    const QString stored = QStringLiteral("Urlaub|") + files.path(QStringLiteral("beta")) + QLatin1Char('|')
        + files.treePath(QStringLiteral("beta")) + QLatin1Char('|');
    frame.settings.strings.insert(QStringLiteral("FavoritesList2"), stored + QStringLiteral("Rest|"));
    makeView();
    EXPECT_EQ(childTexts(favouritesRoot()), QStringList { "Urlaub" });
    EXPECT_EQ(view->favouritePath(QStringLiteral("Urlaub")), files.path(QStringLiteral("beta")));

    // Selecting the favourite opens its folder; the last folder is stored as that folder.
    view->setCurrentItem(favouritesRoot()->child(0));
    EXPECT_EQ(frame.opened.back().path, files.path(QStringLiteral("beta")));
    // Destroying the view writes the favourites and the last used folder to the settings.
    view.reset();
    EXPECT_EQ(frame.settings.strings.value(QStringLiteral("FavoritesList2")), stored);
    EXPECT_EQ(
        frame.settings.strings.value(QStringLiteral("LastUsedFolder")), files.path(QStringLiteral("beta")));
}

// A hidden folder is not in the tree, so selecting it selects nothing, yet the frame's folder path
// is saved as the last used one.
TEST_F(SelectionViewTest, FolderTheTreeCannotShowIsStillTheLastOneUsed)
{
    makeView();
    const QString hidden = files.path(QStringLiteral(".versteckt"));
    frame.mutableState().folderPath = hidden;
    view->selectFolder(hidden);
    ASSERT_TRUE(view->selectedFolder().isEmpty());
    view.reset();
    EXPECT_EQ(frame.settings.strings.value(QStringLiteral("LastUsedFolder")), hidden);
}

TEST_F(SelectionViewTest, AddingAFavouriteWithAnExistingNameChangesNothing)
{
    item(QStringLiteral("Alpha"));
    // One scripted answer is used per name prompt.
    dialogs->names = { QStringLiteral("Urlaub") };
    view->command(CSelectionView::kAddFavourite);
    const QString once = view->favourites().serialise();
    EXPECT_EQ(once,
        QStringLiteral("Urlaub|") + files.path(QStringLiteral("Alpha")) + QLatin1Char('|')
            + files.treePath(QStringLiteral("Alpha")) + QLatin1Char('|'));

    item(QStringLiteral("beta"));
    dialogs->names = { QStringLiteral("Urlaub") };
    view->command(CSelectionView::kAddFavourite);
    // A second favourite with the same name gets one message naming it, and the list stays as it
    // was.
    EXPECT_EQ(dialogs->messages, QStringList { uiText(32862, { QStringLiteral("Urlaub") }) });
    EXPECT_EQ(view->favourites().serialise(), once);
    EXPECT_EQ(childTexts(favouritesRoot()), QStringList { "Urlaub" });

    // Cancelled, empty or with a "|": nothing is added.
    dialogs->messages.clear();
    // A cancelled prompt (nullopt) and an empty name add nothing without a message; the name with
    // a bar adds nothing and gets one message.
    dialogs->names = { std::nullopt, QString(), QStringLiteral("a|b") };
    for (int i = 0; i < 3; ++i)
        view->command(CSelectionView::kAddFavourite);
    EXPECT_EQ(view->favourites().serialise(), once);
    EXPECT_EQ(dialogs->messages, QStringList { uiText(33203, { QStringLiteral("a|b") }) });

    // A second name is sorted in among the favourites.
    dialogs->names = { QStringLiteral("Strand") };
    view->command(CSelectionView::kAddFavourite);
    // Strand sorts before Urlaub among the favourites root's children.
    EXPECT_EQ(childTexts(favouritesRoot()), (QStringList { "Strand", "Urlaub" }));
}

TEST_F(SelectionViewTest, FavouriteMenuSwitchesAndDeletes)
{
    item(QStringLiteral("Alpha/Innen"));
    dialogs->names = { QStringLiteral("Innen") };
    view->command(CSelectionView::kAddFavourite);
    QTreeWidgetItem* favourite = favouritesRoot()->child(0);

    // A favourite's menu has two entries, the second naming its folder's path.
    EXPECT_EQ(menuTexts(view->contextMenuFor(favourite).get()),
        (QStringList { uiText(40032), uiText(40018, { files.path(QStringLiteral("Alpha/Innen")) }) }));

    // Switching selects the folder's own item without opening it.
    view->setBusy(true);
    view->setCurrentItem(favourite);
    view->setBusy(false);
    const size_t opened = frame.opened.size();
    view->command(CSelectionView::kSwitchToFavourite);
    EXPECT_EQ(view->selectedTreePath(), files.treePath(QStringLiteral("Alpha/Innen")));
    EXPECT_EQ(frame.opened.size(), opened);

    // Busy again, so selecting the favourite opens nothing before it is deleted.
    view->setBusy(true);
    view->setCurrentItem(favouritesRoot()->child(0));
    view->command(CSelectionView::kDeleteFavourite);
    EXPECT_EQ(favouritesRoot()->childCount(), 0);
    EXPECT_TRUE(view->favourites().entries().empty());
}

TEST_F(SelectionViewTest, FolderMenuNamesTheFolderAndLeavesDeleteOutForARoot)
{
    // A folder's menu names the folder by its last part; a root folder's menu lacks that entry,
    // and the favourites root has no menu.
    EXPECT_EQ(menuTexts(view->contextMenuFor(item(QStringLiteral("Alpha/Innen"))).get()),
        (QStringList { uiText(40013), uiText(40011, { QStringLiteral("Innen") }), "--", uiText(40031) }));
    TestFrame otherFrame;
    CSelectionView rooted(otherFrame, std::make_unique<ScriptedDialogs>(),
        { { QStringLiteral("/"), QStringLiteral("/") } }, nullptr);
    EXPECT_EQ(menuTexts(rooted.contextMenuFor(rooted.topLevelItem(0)).get()),
        (QStringList { uiText(40013), "--", uiText(40031) }));
    EXPECT_EQ(rooted.contextMenuFor(rooted.topLevelItem(1)), nullptr);
}

TEST_F(SelectionViewTest, NewFolderIsCreatedAndSelected)
{
    item(QStringLiteral("Zeta"));
    dialogs->names = { QStringLiteral("Neu 1") };
    view->command(CSelectionView::kNewFolder);
    // The folder exists on disk, is selected, and no refresh is left running.
    EXPECT_TRUE(QFileInfo(files.path(QStringLiteral("Zeta/Neu 1"))).isDir());
    EXPECT_EQ(view->selectedTreePath(), files.treePath(QStringLiteral("Zeta/Neu 1")));
    EXPECT_FALSE(frame.state().refreshRunning);
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // An existing name or one with a "/" is refused with the message; the tree stays.
    for (const char* name : { "Neu 1", "a/b" }) {
        SCOPED_TRACE(name);
        item(QStringLiteral("Zeta"));
        dialogs->messages.clear();
        dialogs->names = { QString::fromUtf8(name) };
        view->command(CSelectionView::kNewFolder);
        // Both names get a message with the full path the folder would have had, and the selection
        // stays on Zeta.
        EXPECT_EQ(
            dialogs->messages, QStringList { uiText(32859, { files.path(QStringLiteral("Zeta/") + name) }) });
        EXPECT_EQ(view->selectedTreePath(), files.treePath(QStringLiteral("Zeta")));
    }
    // The name with a slash made no folder "a" either.
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("Zeta/a"))));
}

TEST_F(SelectionViewTest, DeletingAFolderThatHoldsFilesLeavesTheTree)
{
    QTreeWidgetItem* alpha = item(QStringLiteral("Alpha"));
    const QStringList before = childTexts(alpha->parent());
    // Alpha holds pictures, so deleting it is refused with a message; the item, its siblings and
    // the files all stay.
    view->command(CSelectionView::kDeleteFolder);
    EXPECT_EQ(dialogs->messages, QStringList { uiText(32861, { files.path(QStringLiteral("Alpha")) }) });
    EXPECT_EQ(view->currentItem(), alpha);
    EXPECT_EQ(childTexts(alpha->parent()), before);
    EXPECT_EQ(files.read(QStringLiteral("Alpha/a1.jpg")), "bytes of Alpha/a1.jpg");

    // An empty folder goes, and its parent is selected.
    item(QStringLiteral("Zeta"));
    dialogs->messages.clear();
    // Zeta is empty, so it goes without a message, and its parent, the top folder, becomes
    // selected.
    view->command(CSelectionView::kDeleteFolder);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("Zeta"))));
    EXPECT_EQ(view->selectedTreePath(), files.treePath());
    EXPECT_EQ(childTexts(view->topLevelItem(0)), (QStringList { "Alpha", "beta" }));
}

} // namespace
} // namespace orvan::ui
