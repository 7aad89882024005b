/*
 * Builds the modal stop question: a wrapped prompt, a grid that puts a bold label beside each
 * choice's explanation, and two buttons. Giving up entirely rejects the dialog and resuming later
 * accepts it, so the choice shows in the dialog's result once exec returns.
 */
#include "ui/panels/transfer/upload_stop_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvan::ui {

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps the labels from treating anything in their strings as markup.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

UploadStopDialog::UploadStopDialog(QWidget* owner)
    : QDialog(owner)
    , cancelEntirely_(new QPushButton(QString::fromUtf8("GANZ &ABBRECHEN"), this))
    , resumeLater_(new QPushButton(QString::fromUtf8("SPÄTER &WEITERFÜHREN"), this))
{
    setWindowTitle(QStringLiteral("Upload abbrechen"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(
        QString::fromUtf8("Möchten Sie den Upload-Prozess ganz abbrechen oder später weiterführen?"), this));
    auto* choices = new QGridLayout;
    choices->addWidget(wrappedLabel(QStringLiteral("Ganz abbrechen: "), this, true), 0, 0, Qt::AlignTop);
    choices->addWidget(wrappedLabel(QString::fromUtf8("Ihr Upload-Verzeichnis in Orvan-Up wird geleert. Die "
                                                      "bereits übertragenen Fotos können Sie Online über "
                                                      "\"Album/Eigenschaften/Löschen\" löschen."),
                           this),
        0, 1);
    choices->addWidget(wrappedLabel(QString::fromUtf8("Später weiterführen:"), this, true), 1, 0, Qt::AlignTop);
    choices->addWidget(wrappedLabel(QString::fromUtf8("Ihr Upload-Verzeichnis in Orvan-Up bleibt bestehen. Wenn "
                                                      "Sie den Prozess erneut starten, werden die restlichen "
                                                      "Bilder in das gleiche Album gestellt wie die bereits "
                                                      "hochgeladenen Bilder."),
                           this),
        1, 1);
    // Only the text column stretches, so the bold labels keep their width and the explanations
    // wrap.
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelEntirely_);
    buttons->addWidget(resumeLater_);
    layout->addLayout(buttons);

    cancelEntirely_->setAccessibleName(QStringLiteral("Ganz abbrechen"));
    resumeLater_->setAccessibleName(QString::fromUtf8("Später weiterführen"));
    // Giving up entirely is the default and has the focus, so Enter chooses it; Esc rejects a
    // QDialog and so gives the same answer as this button.
    cancelEntirely_->setDefault(true);
    cancelEntirely_->setFocus();
    connect(cancelEntirely_, &QPushButton::clicked, this, &QDialog::reject);
    connect(resumeLater_, &QPushButton::clicked, this, &QDialog::accept);
    // A minimum width keeps the wrapped explanations from becoming too narrow to read.
    setMinimumWidth(460);
}

} // namespace orvan::ui
