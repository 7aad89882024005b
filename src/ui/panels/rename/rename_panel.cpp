/*
 * A form for renaming the current picture. A read-only field shows its file name, and the Rename
 * button or Return hands the new name to PictureFileCommands::renameCurrent. A failure adds the
 * picture's path to a text list shown below in a red frame that paintEvent draws. Cancel and
 * Escape send the frame's panel command only while the frame reports the panel as shown. Each
 * attempt clears the earlier failures, so the list holds at most the latest one.
 */
#include "ui/panels/rename/rename_panel.h"

#include "ui/common/frame_services.h"
#include "ui/common/picture_file_commands.h"
#include "ui/common/ui_text.h"
#include "ui/common/wait_cursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvan::ui {

namespace {

constexpr int kTextCurrentName = 33008;
constexpr int kTextNewName = 32909;
constexpr int kTextRename = 32911;
constexpr int kTextCancel = 32819;
constexpr int kTextFailureHeading = 32920;
constexpr int kTipNewName = 40192;
constexpr int kTipFailureList = 40080;
constexpr int kCmdRenamePanel = 40073;
// Width of the red frame's pen, and the margin that keeps the list inside that frame.
constexpr int kFramePen = 2;
constexpr int kFrameMargin = 6;

} // namespace

// The child widgets are created in the initializer list with the panel as parent. failureList_
// needs failureBox_ to exist already, which holds because failureBox_ is declared before it.
RenamePanel::RenamePanel(FrameServices& frame, PictureFileCommands& files, QWidget* parent)
    : QWidget(parent)
    , frame_(frame)
    , files_(files)
    , currentName_(new QLineEdit(this))
    , newName_(new QLineEdit(this))
    , renameButton_(new QPushButton(uiText(kTextRename), this))
    , cancelButton_(new QPushButton(uiText(kTextCancel), this))
    , failureBox_(new QWidget(this))
    , failureList_(new QPlainTextEdit(failureBox_))
{
    setObjectName(QStringLiteral("renamePanel"));
    currentName_->setReadOnly(true);
    // The tooltips are set before the labelled calls below, which copy them into the accessible
    // descriptions.
    newName_->setToolTip(uiText(kTipNewName));
    failureList_->setReadOnly(true);
    failureList_->setToolTip(uiText(kTipFailureList));

    // The labels beside the fields name them for a screen reader.
    const auto labelled = [this](QWidget* field, int text) {
        auto* label = new QLabel(uiText(text), this);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
        field->setAccessibleDescription(field->toolTip());
        return label;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(labelled(currentName_, kTextCurrentName), 0, 0);
    fields->addWidget(currentName_, 0, 1);
    fields->addWidget(labelled(newName_, kTextNewName), 1, 0);
    fields->addWidget(newName_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(renameButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto* failures = new QVBoxLayout(failureBox_);
    failures->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    failures->addWidget(labelled(failureList_, kTextFailureHeading));
    failures->addWidget(failureList_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(failureBox_);
    layout->addStretch();
    // The failure box stays hidden until showFailures has text to show.
    failureBox_->hide();

    connect(renameButton_, &QPushButton::clicked, this, &RenamePanel::renameCurrent);
    // Return in the new-name field renames just as the button does.
    connect(newName_, &QLineEdit::returnPressed, this, &RenamePanel::renameCurrent);
    connect(cancelButton_, &QPushButton::clicked, this, &RenamePanel::cancel);
}

void RenamePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    // Whatever the fields leave over (Shift, AltGr, Caps Lock, function keys, Enter after a rename,
    // the arrows) stays here: handed on to the window it would step the pictures and empty the
    // field the user is typing in.
    event->accept();
}

void RenamePanel::showPicture(const QString& picture)
{
    currentName_->setText(QFileInfo(picture).fileName());
    newName_->clear();
    showFailures();
}

void RenamePanel::renameCurrent()
{
    // Without a current picture nothing happens, and the earlier failure list stays.
    const QString picture = frame_.state().currentPicture();
    if (picture.isEmpty())
        return;
    // Each attempt starts a fresh list, so failureCount_ ends as 0 or 1.
    failures_.clear();
    failureCount_ = 0;
    bool renamed = false;
    {
        // The wait cursor lasts only for the rename call, not for the failure display after it.
        const WaitCursor busy;
        renamed = files_.renameCurrent(newName_->text());
    }
    if (renamed)
        return;
    // Entries end with CRLF.
    failures_ += picture + QStringLiteral("\r\n");
    ++failureCount_;
    showFailures();
}

void RenamePanel::cancel()
{
    if (frame_.state().renameShown)
        frame_.command(kCmdRenamePanel);
}

void RenamePanel::showFailures()
{
    failureList_->setPlainText(failures_);
    // The box is visible only while there is failure text.
    failureBox_->setVisible(!failures_.isEmpty());
    update();
}

bool RenamePanel::failureListShown() const
{
    // isHidden reflects only the box's own hide state, so the answer holds even while the panel
    // itself is not visible.
    return !failureBox_->isHidden();
}

void RenamePanel::paintEvent(QPaintEvent*)
{
    if (failureBox_->isHidden())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, kFramePen));
    // Inset by 1 so that the 2-pixel pen stays inside the box's geometry.
    painter.drawRect(failureBox_->geometry().adjusted(1, 1, -1, -1));
}

} // namespace orvan::ui
