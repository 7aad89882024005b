#include "ui/common/box_dialogs.h"

#include "ui/common/name_input_dialog.h"

#include <QMessageBox>
#include <QWidget>

namespace orvan::ui {

namespace {

const QString kTitle = QStringLiteral("Orvan-Up");

} // namespace

BoxDialogs::BoxDialogs(QWidget* owner)
    : owner_(owner)
{
}

bool BoxDialogs::askYesNo(const QString& text)
{
    return QMessageBox::question(
               owner_->window(), kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void BoxDialogs::tell(const QString& text)
{
    QMessageBox::warning(owner_->window(), kTitle, text);
}

std::optional<QString> BoxDialogs::askName(const QString& title, const QString& label, QPoint at)
{
    NameInputDialog dialog(title, label, owner_->window());
    dialog.adjustSize();
    dialog.move(at);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.name();
}

} // namespace orvan::ui
