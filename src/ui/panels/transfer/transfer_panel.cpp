/*
 * Drives the transfer panel. activate loads the stored credentials and resets the run, show
 * creates the controls once and lays them out on every call, and deactivate destroys them. start
 * saves and checks the typed account, marks the frame busy and hands an UploadJob to TransferRun,
 * and log lines and picture positions come back through workerMessage. A session ends either by
 * itself through sessionEnded or through stopOrClose; both settle the transfer list and call
 * transferOver, which clears started_, frees the frame and refills the list.
 */
#include "ui/panels/transfer/transfer_panel.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/strip_pane.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/common/wait_cursor.h"
#include "ui/controls/link_label.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/controls/transfer_list_ctrl.h"
#include "ui/panels/transfer/settings_value_store.h"
#include "ui/panels/transfer/transfer_dialogs.h"
#include "ui/panels/transfer/transfer_log.h"
#include "ui/panels/transfer/transfer_run.h"
#include "ui/view/c_photo_view.h"
#include "upload/password_scrambler.h"
#include "upload/service_hosts.h"
#include "upload/upload_thread.h"
#include "upload/upload_worker.h"
#include "upload/worker_messages.h"

#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace orvan::ui {

namespace {

using upload::WorkerMessage;

// Text and command ids given to textOf and the frame; the panel's own command ids are declared in
// TransferPanel.
constexpr int kTransferCommand = 40147;
constexpr int kUserNameLabel = 32996;
constexpr int kPasswordLabel = 32997;
constexpr int kStartText = 32994;
constexpr int kStopText = 32819;
constexpr int kHeadingText = 33000;
constexpr int kEmptyHeadingText = 33001;
constexpr int kRemoveText = 33010;
constexpr int kKeepPasswordText = 33011;
constexpr int kKeepUserNameText = 33012;
constexpr int kStoppingText = 33096;
constexpr int kRegistrationText = 33104;
constexpr int kUserNameName = 33282;
constexpr int kPasswordName = 33283;
constexpr int kLogName = 33284;
constexpr int kPreviewName = 33285;
// A primary screen lower than this many pixels gets face size 12 instead of 16 for the panel's
// ordinary controls.
constexpr int kSmallScreenHeight = 600;
constexpr int kMargin = 16;
constexpr int kGap = 8;
constexpr int kLabelWidth = 130;
constexpr int kEditWidth = 220;
// How long stopOrClose waits a second time for a worker that has not ended, when the list is to be
// kept.
constexpr std::chrono::seconds kSettleWait { 5 };

// Transfer-list entries hold paths in the file system's byte encoding; these two convert between
// that and QString, so paths taken from the list control match the stored entries.
std::string fileBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString pathOf(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

bool smallScreen()
{
    // With no primary screen the layout counts as large.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->size().height() < kSmallScreenHeight;
}

} // namespace

TransferPanel::TransferPanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<TransferDialogs> dialogs)
    : PicturePanel(view, frame)
    , dialogs_(std::move(dialogs))
{
}

TransferPanel::~TransferPanel() = default;

void TransferPanel::activate()
{
    SettingsValueStore store(frame_.settingsStore());
    credentials_ = upload::LoadCredentials(store);
    upload::TransferList& transfer = frame_.transferList();
    // An empty list has its album folder cleared, so the next job is not given an old album.
    if (transfer.empty())
        transfer.setAlbumFolder({});
    // Messages still queued from an earlier session are dropped and the frame's page window is
    // closed, then any old run is taken away and stopped.
    TransferRun::discardQueuedMessages(view_.window());
    TransferRun::postFinished(view_.window());
    run_.stop();
    started_ = false;
    fillBackground();
    clearControls();
}

void TransferPanel::deactivate()
{
    TransferRun::discardQueuedMessages(view_.window());
    TransferRun::postFinished(view_.window());
    // Leaving stops a running session without the settle question; started_ is left as it is, and
    // activate clears it on the next visit.
    frame_.mutableState().uploadRunning = false;
    run_.stop();
    // After these resets list_ is null, so the next show creates fresh controls, fills the list
    // and focuses the user field.
    userLabel_.reset();
    user_.reset();
    passwordLabel_.reset();
    password_.reset();
    keepUserName_.reset();
    keepPassword_.reset();
    startButton_.reset();
    stopButton_.reset();
    list_.reset();
    preview_.reset();
    removeButton_.reset();
    log_.reset();
    registration_.reset();
    clearControls();
    fillBackground();
}

void TransferPanel::show(const QString&)
{
    // Also called when the view changes its size: what was typed and the list stay.
    const bool fresh = !list_;
    createControls();
    layOut();
    if (fresh) {
        fillList(0);
        user_->setFocus();
    }
    view_.update();
}

void TransferPanel::createControls()
{
    // list_ stands for all controls: they are only created together here and reset together in
    // deactivate.
    if (list_)
        return;
    const QFont font = faceFont(smallScreen() ? 12 : 16);
    const QFont large = faceFont(20);
    QFont bold = faceFont(16);
    bold.setWeight(QFont::Bold);

    const auto label = [this, &font](int text) {
        auto made = makeControl<QLabel>(textOf(text), &view_);
        made->setFont(font);
        return made;
    };
    const auto edit = [this, &font](int command, int name, const char* objectName) {
        auto made = makeControl<PanelEdit>(view_, command, textOf(name), &view_);
        made->setObjectName(QString::fromLatin1(objectName));
        made->setMaxLength(kMaxTyped);
        made->setFont(font);
        return made;
    };
    const auto button = [this](int command, int text, const char* objectName, const QFont& face) {
        auto made = makeControl<PanelButton>(view_, command, textOf(text), &view_);
        made->setObjectName(QString::fromLatin1(objectName));
        made->setFont(face);
        return made;
    };
    const auto box = [this, &font](int command, int text, const char* objectName, bool checked) {
        auto made = makeControl<PanelCheckBox>(view_, command, textOf(text), &view_);
        made->setObjectName(QString::fromLatin1(objectName));
        made->setFont(font);
        made->setChecked(checked);
        return made;
    };

    userLabel_ = label(kUserNameLabel);
    user_ = edit(kUserName, kUserNameName, "transferUserName");
    // The fields start with the credentials that activate loaded or start last saved.
    user_->setText(QString::fromStdString(credentials_.userName));
    userLabel_->setBuddy(user_.get());
    passwordLabel_ = label(kPasswordLabel);
    password_ = edit(kPassword, kPasswordName, "transferPassword");
    password_->setEchoMode(QLineEdit::Password);
    password_->setText(QString::fromStdString(credentials_.password));
    passwordLabel_->setBuddy(password_.get());
    keepUserName_ = box(kKeepUserName, kKeepUserNameText, "transferKeepUserName", credentials_.storeUserName);
    keepPassword_ = box(kKeepPassword, kKeepPasswordText, "transferKeepPassword", credentials_.storePassword);
    startButton_ = button(kStart, kStartText, "transferStart", large);
    stopButton_ = button(kStop, kStopText, "transferStop", large);

    list_ = makeControl<TransferListCtrl>(view_, kList, textOf(kHeadingText), &view_);
    list_->setObjectName(QStringLiteral("transferList"));
    list_->setFont(font);
    list_->header()->setFont(bold);
    // Clicking a column heading refills the list and selects the first row.
    list_->onColumnClick = [this] { fillList(0); };
    preview_ = makeControl<QLabel>(&view_);
    preview_->setObjectName(QStringLiteral("transferPreview"));
    preview_->setAccessibleName(textOf(kPreviewName));
    preview_->setFixedSize(TransferListCtrl::kPreviewWidth, TransferListCtrl::kPreviewHeight);
    // The preview label only shows the image the list sends for its selection.
    list_->onPreview = [this](const QImage& image) { preview_->setPixmap(QPixmap::fromImage(image)); };
    removeButton_ = button(kRemove, kRemoveText, "transferRemove", font);

    log_ = makeControl<TransferLog>(view_, textOf(kLogName), &view_);
    log_->setObjectName(QStringLiteral("transferLog"));
    log_->setFont(font);

    registration_ = makeControl<LinkLabel>(view_, kRegistration, &view_);
    registration_->setObjectName(QStringLiteral("transferRegistration"));
    registration_->setTextFont(font);
    registration_->setText(textOf(kRegistrationText));
    registration_->setAddress(frame_.serviceWebAddress(registration_->parts().address));

    // Only these ten controls go to addControl; the two account labels and the preview are shown
    // but not added.
    for (QWidget* control : std::initializer_list<QWidget*> { user_.get(), password_.get(), keepUserName_.get(),
             keepPassword_.get(), startButton_.get(), stopButton_.get(), list_.get(), removeButton_.get(),
             log_.get(), registration_.get() })
        addControl(control);
    for (QWidget* widget : std::initializer_list<QWidget*> { userLabel_.get(), user_.get(), passwordLabel_.get(),
             password_.get(), keepUserName_.get(), keepPassword_.get(), startButton_.get(), stopButton_.get(),
             list_.get(), preview_.get(), removeButton_.get(), log_.get(), registration_.get() })
        widget->show();
}

void TransferPanel::layOut()
{
    const Insets insets = frame_.state().insets;
    // right and bottom are the inner edges after the insets and the margin, never below kMargin +
    // 1, so widths such as right - kMargin stay positive. With a 1000 by 700 view, no insets and a
    // 16 margin, right is 984 and bottom 684.
    const int right = std::max(view_.width() - insets.right - kMargin, kMargin + 1);
    const int bottom = std::max(view_.height() - insets.bottom - kMargin, kMargin + 1);
    const int rowHeight = user_->sizeHint().height();
    int y = kMargin;

    // The account: two rows of label, field and remember box.
    const int fieldX = kMargin + kLabelWidth;
    // The remember boxes start after the field and a double gap: 16 + 130 + 220 + 16 = 382.
    const int boxX = fieldX + kEditWidth + 2 * kGap;
    for (const auto& [label, field, box] : { std::tuple { userLabel_.get(), user_.get(), keepUserName_.get() },
             std::tuple { passwordLabel_.get(), password_.get(), keepPassword_.get() } }) {
        label->setGeometry(kMargin, y, kLabelWidth, rowHeight);
        field->setGeometry(fieldX, y, kEditWidth, rowHeight);
        box->setGeometry(boxX, y, std::max(box->sizeHint().width(), 1), rowHeight);
        y += rowHeight + kGap;
    }

    // The two buttons that start and stop, in the large face.
    const int buttonHeight = startButton_->sizeHint().height();
    int x = kMargin;
    for (PanelButton* button : { startButton_.get(), stopButton_.get() }) {
        // Each button is its text's width plus 24, but at least 140 pixels.
        const int width = std::max(button->sizeHint().width() + 24, 140);
        button->setGeometry(x, y, width, buttonHeight);
        x += width + kGap;
    }
    y += buttonHeight + 2 * kGap;

    // The registration line along the bottom, the log above it, the list with its preview between.
    const int lineHeight = registration_->textSize().height() + 4;
    registration_->setGeometry(kMargin, bottom - lineHeight, right - kMargin, lineHeight);
    const int removeHeight = removeButton_->sizeHint().height();
    // The height between the buttons and the registration line is at least three rows, and about
    // half goes to the list and the remove button. With bottom 684, line height 24 and y 120,
    // space is 684 - 24 - 8 - 120 = 532 and the list gets 532 / 2 - removeHeight - 8, never less
    // than the preview's height.
    const int space = std::max(bottom - lineHeight - kGap - y, 3 * rowHeight);
    const int listHeight = std::max(space / 2 - removeHeight - kGap, TransferListCtrl::kPreviewHeight);
    // The list leaves room on its right for the preview and a gap, and keeps at least 100 pixels.
    const int listWidth = std::max(right - kMargin - TransferListCtrl::kPreviewWidth - kGap, 100);
    list_->setGeometry(kMargin, y, listWidth, listHeight);
    preview_->move(kMargin + listWidth + kGap, y);
    y += listHeight + kGap;
    removeButton_->setGeometry(
        kMargin, y, std::max(removeButton_->sizeHint().width() + 24, 140), removeHeight);
    y += removeHeight + kGap;
    // The log fills what is left above the registration line, at least one row.
    log_->setGeometry(kMargin, y, right - kMargin, std::max(bottom - lineHeight - kGap - y, rowHeight));
}

void TransferPanel::fillBackground()
{
    // The background is painted straight onto the view's surface in the same colour
    // eraseBackground uses for repaints.
    QPainter painter(&view_.surface());
    eraseBackground(painter, view_.surface().rect());
    view_.update();
}

bool TransferPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    painter.fillRect(rectangle, colourOf(pictureBackground(frame_.state())));
    return true;
}

void TransferPanel::fillList(int select)
{
    if (!list_)
        return;
    const std::vector<std::string>& entries = frame_.transferList().entries();
    QStringList paths;
    for (const std::string& entry : entries)
        paths.append(pathOf(entry));
    // The heading carries the count, for example the heading text plus " (3)" for three entries,
    // or the empty heading when there are none.
    const QString heading = paths.isEmpty()
        ? textOf(kEmptyHeadingText)
        : textOf(kHeadingText) + QStringLiteral(" (%1)").arg(paths.size());
    list_->fill(paths, heading);
    // With no entries the preview shows what the list gives for an empty path; otherwise the row
    // is clamped into range, so a too-large index selects the last row.
    if (paths.isEmpty())
        preview_->setPixmap(QPixmap::fromImage(list_->previewOf(QString())));
    else
        list_->selectOnly(std::clamp(select, 0, static_cast<int>(paths.size()) - 1));
    enableButtons();
}

void TransferPanel::enableButtons()
{
    // Start and remove are only usable with entries and no running session; the stop button is
    // never disabled here, since it also leaves the panel.
    const bool enabled = !frame_.transferList().empty() && !transferRunning();
    startButton_->setEnabled(enabled);
    removeButton_->setEnabled(enabled);
}

bool TransferPanel::command(int id)
{
    switch (id) {
    case kStart:
        start();
        return true;
    case kStop:
        stopOrClose();
        return true;
    case kRemove:
        removeSelected();
        return true;
    case kKeepPassword:
    case kKeepUserName:
        // The boxes keep their own state; it is read when a transfer starts.
        return true;
    default:
        return false;
    }
}

bool TransferPanel::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys that controlKey handles go no further; of the rest only Esc is taken, stopping a
    // session or leaving the panel.
    if (controlKey(key, modifiers))
        return true;
    switch (key) {
    case Qt::Key_Escape:
        stopOrClose();
        return true;
    default:
        return false;
    }
}

upload::Credentials TransferPanel::typedCredentials() const
{
    upload::Credentials typed;
    typed.userName = user_->text().toStdString();
    typed.password = password_->text().toStdString();
    typed.storeUserName = keepUserName_->isChecked();
    typed.storePassword = keepPassword_->isChecked();
    return typed;
}

void TransferPanel::start()
{
    upload::TransferList& transfer = frame_.transferList();
    // Does nothing before the controls exist, while a session runs or with an empty list.
    if (!list_ || transferRunning() || transfer.empty())
        return;
    SettingsValueStore store(frame_.settingsStore());
    upload::PasswordScrambler scrambler;
    // The typed account and its remember boxes are saved before the check, so they are stored even
    // when the check then fails.
    credentials_ = upload::SaveCredentials(store, typedCredentials(), scrambler);
    if (const auto problem = upload::checkCredentials(credentials_)) {
        // Nothing has started: the frame stays free and the field that is missing gets the focus.
        dialogs_->tell(textOf(problem->message));
        PanelEdit* missing = problem->focus == upload::CredentialProblem::Field::UserName ? user_.get()
                                                                                          : password_.get();
        missing->setFocus();
        setFocused(missing);
        return;
    }
    const WaitCursor busy;
    FrameState& state = frame_.mutableState();
    // From here until transferOver the frame counts the upload as running, and started_ makes a
    // later stopOrClose ask how to settle the list.
    started_ = true;
    transfer.BeginTransfer();
    state.uploadRunning = true;
    startButton_->setEnabled(false);
    removeButton_->setEnabled(false);
    log_->setLog(QString::fromLatin1(upload::UploadWorker::kUserAgent));

    upload::UploadJob job;
    job.userName = credentials_.userName;
    job.password = credentials_.password;
    // The job takes the pending pictures and the album folder from the transfer list as
    // BeginTransfer left them, and the passive FTP setting from the frame.
    job.pending = transfer.pending();
    job.albumFolder = transfer.albumFolder();
    job.passive = state.settings.passiveFtp;

    TransferRun::Calls calls;
    calls.showResultPage = [this](const QString& address) { dialogs_->showResultPage(address); };
    // The page size the session reports is stored in the frame settings, where TransferBoxDialogs
    // reads it for the next page.
    calls.dialogSize = [this](int width, int height) {
        FrameSettings& settings = frame_.mutableState().settings;
        settings.htmlDialogW = width;
        settings.htmlDialogH = height;
    };
    calls.ended = [this](const upload::TransferOutcome& outcome) { sessionEnded(outcome); };
    run_.start(view_.window(), std::move(job), upload::serviceHosts(store), std::move(calls));
    frame_.updateCommands();
}

void TransferPanel::sessionEnded(const upload::TransferOutcome& outcome)
{
    // A session that ended by itself is settled as kept with its own outcome; only a stop can give
    // the album up.
    settle(outcome, true);
    transferOver();
}

bool TransferPanel::transferRunning() const
{
    return run_.running();
}

void TransferPanel::stopOrClose()
{
    // repaint shows the stopping note at once, because stopping the thread below can block the
    // event loop for up to a second.
    if (transferRunning() && log_) {
        log_->appendLine(QString());
        log_->appendLine(textOf(kStoppingText));
        log_->repaint();
    }
    frame_.mutableState().uploadRunning = false;
    TransferRun::discardQueuedMessages(view_.window());
    // Releasing first means the session's own end can no longer reach sessionEnded, so the list is
    // settled only once, here.
    const std::unique_ptr<upload::UploadThread> thread = run_.release();
    if (thread)
        thread->Stop();
    if (started_) {
        // The outcome is empty when the thread has not ended after Stop; a session that had
        // already ended by itself still has its outcome.
        std::optional<upload::TransferOutcome> outcome = thread ? thread->outcome() : std::nullopt;
        // A session that ended by itself needs no question.
        const bool resumeLater = (outcome && !outcome->stopped)
            || dialogs_->askHowToSettle() == upload::SettleChoice::KeepUnsent;
        // Only a kept list needs the outcome; a list given up entirely is settled without it, so
        // no further wait is made then.
        if (resumeLater && !outcome && thread) {
            // The worker had more to close than a second allowed; what it sent and the album it
            // was given are only known from its outcome, so it gets a little longer.
            const WaitCursor busy;
            thread->Wait(kSettleWait);
            outcome = thread->outcome();
        }
        settle(outcome, resumeLater);
        transferOver();
    }
    // The panel is left whether or not a session ran, and the frame then closes its page window.
    leave();
    TransferRun::postFinished(view_.window());
}

void TransferPanel::settle(const std::optional<upload::TransferOutcome>& outcome, bool resumeLater)
{
    upload::TransferList& transfer = frame_.transferList();
    // Giving up ignores any outcome and settles with an empty one.
    if (!resumeLater) {
        transfer.Settle({}, upload::SettleChoice::CancelEntirely);
    } else if (outcome) {
        transfer.Settle(*outcome, upload::SettleChoice::KeepUnsent);
    } else {
        // The worker did not end in time: which pictures arrived is unknown, so all stay listed.
        upload::TransferOutcome unknown;
        unknown.unsent = transfer.entries();
        unknown.albumFolder = transfer.albumFolder();
        transfer.Settle(unknown, upload::SettleChoice::KeepUnsent);
    }
    // The strip is redrawn after the list changes, when the view has one.
    if (StripPane* strip = view_.strip())
        strip->redraw();
}

void TransferPanel::transferOver()
{
    started_ = false;
    // Clearing started_ keeps a later stopOrClose from asking again about a session already
    // settled.
    frame_.mutableState().uploadRunning = false;
    fillList(0);
    frame_.updateCommands();
}

void TransferPanel::removeSelected()
{
    if (!list_ || transferRunning())
        return;
    const QStringList chosen = list_->selectedPaths();
    if (chosen.isEmpty())
        return;
    // After removal the row of the first selected item is selected again, or the last row when the
    // list got shorter: with five entries and rows 3 and 4 removed, three remain and row 2 is
    // selected. If all go, the index is -1 and fillList only shows the empty heading.
    const int firstRow = list_->indexOfTopLevelItem(list_->selectedItems().front());
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(fileBytes(path));
    frame_.transferList().Remove(paths);
    fillList(std::min(firstRow, frame_.transferList().size() - 1));
    if (StripPane* strip = view_.strip())
        strip->redraw();
    frame_.updateCommands();
}

void TransferPanel::workerMessage(int message, const QString& text, int number)
{
    // Messages that arrive after the controls were reset are dropped.
    if (!list_)
        return;
    switch (static_cast<WorkerMessage>(message)) {
    case WorkerMessage::TransferPanelText:
        log_->appendLine(text);
        break;
    case WorkerMessage::CurrentPicture:
        // number is a row of the list; that row alone is selected and the list takes the focus.
        list_->selectOnly(number);
        list_->setFocus();
        break;
    default:
        break;
    }
}

void TransferPanel::hidePopups()
{
    if (list_)
        list_->popup().cancel();
}

void TransferPanel::leave()
{
    // With transferShown set, leaving goes through the frame's transfer command; otherwise the
    // frame returns to the view mode saved before the transfer.
    if (frame_.state().transferShown)
        frame_.command(kTransferCommand);
    else
        frame_.setViewMode(frame_.state().modeBeforeTransfer);
}

} // namespace orvan::ui
