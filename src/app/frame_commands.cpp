/*
 * Creates one window action per command-table row and later refreshes their enabled, checked and
 * tooltip states from the frame state. Triggering an action passes its command number to the run
 * callback.
 */
#include "app/frame_commands.h"

#include "app/command_ids.h"
#include "app/command_rules.h"
#include "app/command_table.h"
#include "app/toolbar_icon.h"

#include <QAction>
#include <QWidget>

namespace orvan::app {

FrameCommands::FrameCommands(QWidget& window, std::function<void(int)> run)
{
    for (const CommandSpec& spec : commandTable()) {
        auto* act = new QAction(&window);
        act->setData(spec.id);
        act->setCheckable(spec.checkable);
        // The action's text is only the first line of the ready tooltip.
        act->setText(tooltipFor(spec.id, true).section(QLatin1Char('\n'), 0, 0));
        // The page view is never ready this early; update() corrects the transfer command's tip.
        act->setToolTip(tooltipFor(spec.id, false));
        // An empty key string gives no shortcut; otherwise listFromString splits the ";
        // "-separated keys into several shortcuts.
        if (spec.shortcut[0] != '\0') {
            act->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(spec.shortcut)));
            act->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(act, &QAction::triggered, act, [run, id = spec.id] { run(id); });
        window.addAction(act);
        actions_[spec.id] = act;
    }
}

QAction* FrameCommands::action(int id) const
{
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void FrameCommands::update(const ui::FrameState& state, const upload::TransferListState& transfer)
{
    for (const auto& [id, act] : actions_) {
        act->setEnabled(commandEnabled(id, state, transfer));
        if (act->isCheckable())
            act->setChecked(commandChecked(id, state));
    }
    // Refreshed on every update, since the page view's readiness can change between two updates.
    action(kCmdTransfer)->setToolTip(tooltipFor(kCmdTransfer, state.htmlViewReady));
}

} // namespace orvan::app
