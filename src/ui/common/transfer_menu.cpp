/*
 * Builds a new menu from a fixed list of frame commands, each labelled with its tooltip text,
 * carrying its command number as data, and sending that number back to the frame when triggered.
 */
#include "ui/common/transfer_menu.h"

#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"

#include <QMenu>

namespace orvan::ui {

namespace {

// 0 stands for a separator.
constexpr int kCommands[] = { 40168, 40171, 0, 40169, 40170 };

} // namespace

std::unique_ptr<QMenu> makeTransferMenu(FrameServices& frame)
{
    auto menu = std::make_unique<QMenu>();
    for (const int command : kCommands) {
        if (command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(commandTip(command));
        action->setData(command);
        action->setEnabled(frame.isCommandEnabled(command));
        // The menu is the context object, so the connection ends with the menu; frame is captured
        // by reference and has to outlive the menu.
        QObject::connect(
            action, &QAction::triggered, menu.get(), [&frame, command] { frame.command(command); });
    }
    return menu;
}

} // namespace orvan::ui
