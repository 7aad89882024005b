/*
 * Builds the main window's fixed toolbar from the command table and the layout. Icons come from
 * each command's image number and are recorded so image() can report them. The start and stop
 * slide-show actions sit side by side, with only one visible at a time. The transfer button gets a
 * drop-down menu that reuses the whole-folder commands.
 */
#include "app/frame_tool_bar.h"

#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/frame_commands.h"
#include "app/toolbar_icon.h"
#include "ui/common/frame_services.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace orvan::app {

namespace {

constexpr int kTreeShownImage = 5;
constexpr int kTreeHiddenImage = 4;

} // namespace

FrameToolBar::FrameToolBar(QMainWindow& window, const FrameCommands& commands, ui::FrameServices& frame)
    : commands_(commands)
    , bar_(window.addToolBar(QString()))
{
    bar_->setObjectName(QStringLiteral("mainToolBar"));
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setIconSize(QSize(32, 32));
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With its toggle action disabled, the bar cannot be hidden from the window's context menu.
    bar_->toggleViewAction()->setEnabled(false);
    for (const CommandSpec& spec : commandTable()) {
        if (spec.image >= 0)
            setImage(spec.id, spec.image);
    }
    for (int id : toolbarLayout()) {
        // An id of 0 in the layout stands for a separator.
        if (id == 0) {
            bar_->addSeparator();
            continue;
        }
        bar_->addAction(commands_.action(id));
        if (id == kCmdStartSlideShow)
            bar_->addAction(commands_.action(kCmdStopSlideShow));
    }
    showSlideShowRunning(false);
    for (QAction* act : bar_->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(act)))
            button->setFixedSize(42, 42);
    }
    // The menu is added last so the transfer button's wider 54 by 42 size replaces the 42 by 42
    // set above.
    addTransferMenu(frame);
}

void FrameToolBar::addTransferMenu(ui::FrameServices& frame)
{
    auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(commands_.action(kCmdTransfer)));
    // There is no button when the transfer command's action is not on the bar, and then no menu is
    // made.
    if (!button)
        return;
    QAction* addAll = commands_.action(kCmdAddAllToTransfer);
    QAction* removeAll = commands_.action(kCmdRemoveAllFromTransfer);
    auto* menu = new QMenu(button);
    menu->addAction(addAll);
    menu->addAction(removeAll);
    // The whole-folder entries are offered only where the folder's pictures are on screen.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&frame, addAll, removeAll] {
        const int mode = frame.state().viewMode;
        if (mode == ui::kModeDisplay || mode == ui::kModeExif || mode == ui::kModeOverview)
            return;
        addAll->setEnabled(false);
        removeAll->setEnabled(false);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [&frame] { frame.updateCommands(); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setFixedSize(54, 42);
}

int FrameToolBar::image(int id) const
{
    const auto found = images_.find(id);
    return found == images_.end() ? -1 : found->second;
}

void FrameToolBar::setImage(int id, int image)
{
    if (QAction* act = commands_.action(id)) {
        images_[id] = image;
        act->setIcon(toolbarIcon(image));
    }
}

void FrameToolBar::showTreeShown(bool shown)
{
    setImage(kCmdTree, shown ? kTreeShownImage : kTreeHiddenImage);
}

void FrameToolBar::showSlideShowRunning(bool running)
{
    commands_.action(kCmdStartSlideShow)->setVisible(!running);
    commands_.action(kCmdStopSlideShow)->setVisible(running);
}

} // namespace orvan::app
