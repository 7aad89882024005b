#pragma once

#include <QStringList>

class QWidget;

namespace orvan::ui {
class FrameServices;
struct FrameViews;
} // namespace orvan::ui

namespace orvan::app {

class FrameTransferList;

// The frame's commands on the transfer list: add the chosen pictures or the whole folder, take
// them off again or empty the list. Thumbnails and picture are drawn again so their mark follows
// the list. Owned by the frame.
class FrameTransferCommands {
public:
    FrameTransferCommands(
        QWidget& window, ui::FrameServices& frame, FrameTransferList& transfer, const ui::FrameViews& views);

    // Carries out a transfer-list command; false for any other command.
    bool run(int command);

private:
    // The limit message is shown only when `tellLimit`; otherwise a refused add stays silent.
    void add(const QStringList& pictures, bool tellLimit);
    void listChanged();

    QWidget& window_;
    ui::FrameServices& frame_;
    FrameTransferList& transfer_;
    const ui::FrameViews& views_;
};

} // namespace orvan::app
