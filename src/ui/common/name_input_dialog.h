#pragma once

#include <QDialog>

class QLineEdit;

namespace orvan::ui {

// The small dialog that asks for the name of a new folder or favourite: a label, an edit field,
// "OK" and "Abbrechen". Made on the stack by BoxDialogs for one question.
class NameInputDialog : public QDialog {
    Q_OBJECT
public:
    NameInputDialog(const QString& title, const QString& label, QWidget* parent);

    QString name() const;

private:
    QLineEdit* edit_ = nullptr;
};

} // namespace orvan::ui
