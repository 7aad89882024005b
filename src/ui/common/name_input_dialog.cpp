/*
 * Builds a modal dialog with a label above a one-line edit and OK and cancel buttons whose texts
 * come from the string table. After exec() returns Accepted, name() reads the edit.
 */
#include "ui/common/name_input_dialog.h"

#include "ui/common/ui_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvan::ui {

namespace {

constexpr int kTextOk = 32865;
constexpr int kTextCancel = 32819;

} // namespace

NameInputDialog::NameInputDialog(const QString& title, const QString& label, QWidget* parent)
    : QDialog(parent)
    , edit_(new QLineEdit(this))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(label, this));
    layout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(this);
    // The default button lets Enter in the edit accept the dialog.
    buttons->addButton(uiText(kTextOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(uiText(kTextCancel), QDialogButtonBox::RejectRole);
    // The button box's signals end exec() with Accepted or Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString NameInputDialog::name() const
{
    // The text is returned as typed, without trimming, and may be empty.
    return edit_->text();
}

} // namespace orvan::ui
