#pragma once

#include "ui/common/user_dialogs.h"

class QWidget;

namespace orvan::ui {

// The real modal boxes: message boxes titled with the program's name over `owner`'s window.
class BoxDialogs : public UserDialogs {
public:
    explicit BoxDialogs(QWidget* owner);

    bool askYesNo(const QString& text) override;
    void tell(const QString& text) override;
    std::optional<QString> askName(const QString& title, const QString& label, QPoint at) override;
    QColor chooseColour(QColor initial) override;
    std::optional<QString> chooseProgram(const QString& folder) override;

private:
    QWidget* owner_;
};

} // namespace orvan::ui
