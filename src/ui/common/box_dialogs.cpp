#include "ui/common/box_dialogs.h"

#include "ui/common/name_input_dialog.h"
#include "ui/common/program_file_filter.h"
#include "ui/common/ui_text.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

namespace orvan::ui {

namespace {

const QString kTitle = QStringLiteral("Orvan-Up");
constexpr int kProgramFilterText = 32893;

// The names of the editor dialog's two filters (programs, all files), from the filter text of the
// string table ("name (pattern) |pattern|name (pattern)|pattern||") without its patterns: those
// name Windows files, while here a program is any executable file.
QStringList programFilterNames()
{
    const QStringList parts = textOf(kProgramFilterText).split(QLatin1Char('|'));
    QStringList names;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString part = parts.at(i);
        const QString name = part.left(part.indexOf(QLatin1Char('('))).trimmed();
        if (!name.isEmpty())
            names.append(name + QStringLiteral(" (*)"));
    }
    return names;
}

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

QColor BoxDialogs::chooseColour(QColor initial)
{
    const QColor chosen = QColorDialog::getColor(initial, owner_->window());
    return chosen.isValid() ? chosen : initial;
}

std::optional<QString> BoxDialogs::chooseProgram(const QString& folder)
{
    QFileDialog dialog(owner_->window(), QString(), folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, so that the first filter can list executable files only.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = programFilterNames();
    dialog.setNameFilters(filters);
    auto* programs = new ProgramFileFilter(&dialog);
    dialog.setProxyModel(programs);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, programs, [programs, filters](const QString& filter) {
            programs->setProgramsOnly(!filters.isEmpty() && filter == filters.front());
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace orvan::ui
