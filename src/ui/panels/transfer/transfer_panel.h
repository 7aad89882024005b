#pragma once

#include "ui/controls/control_ptr.h"
#include "ui/panels/transfer/transfer_run.h"
#include "ui/view/picture_panel.h"
#include "upload/credentials.h"
#include "upload/transfer_outcome.h"

#include <memory>
#include <optional>

class QLabel;

namespace orvan::ui {

class LinkLabel;
class PanelButton;
class PanelCheckBox;
class PanelEdit;
class TransferDialogs;
class TransferListCtrl;
class TransferLog;

// The panel of view mode 9, where the pictures of the transfer list go to the photo service: the
// account (user name and password, each kept in the settings when its box is ticked), the list
// with a preview of the selected picture and "Eintrag löschen", "Übertragen" and "Abbrechen", the
// session's log and the line that leads to the service's registration. A transfer runs on an
// UploadThread; its messages come back through the main frame (workerMessage). Stopping a
// transfer asks how to settle the list; leaving without one asks nothing.
class TransferPanel : public PicturePanel {
public:
    static constexpr int kStop = 40148;
    static constexpr int kStart = 40149;
    static constexpr int kUserName = 40151;
    static constexpr int kPassword = 40152;
    static constexpr int kList = 40154;
    static constexpr int kRemove = 40172;
    static constexpr int kKeepPassword = 40173;
    static constexpr int kKeepUserName = 40174;
    static constexpr int kRegistration = 40196;
    static constexpr int kMaxTyped = 40;

    TransferPanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<TransferDialogs> dialogs);
    ~TransferPanel() override;

    void activate() override;
    void deactivate() override;
    void show(const QString& path) override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;
    bool command(int id) override;
    void workerMessage(int message, const QString& text, int number) override;
    void hidePopups() override;

    // True while a session runs on its thread.
    bool transferRunning() const;
    TransferListCtrl* list() const { return list_.get(); }
    TransferLog* log() const { return log_.get(); }

private:
    void createControls();
    void layOut();
    void fillBackground();
    void fillList(int select);
    void enableButtons();
    void start();
    void stopOrClose();
    void removeSelected();
    void sessionEnded(const upload::TransferOutcome& outcome);
    void settle(const std::optional<upload::TransferOutcome>& outcome, bool resumeLater);
    void transferOver();
    void leave();
    upload::Credentials typedCredentials() const;

    std::unique_ptr<TransferDialogs> dialogs_;
    upload::Credentials credentials_;
    TransferRun run_;
    // A transfer was started since the panel was shown and has not been settled yet.
    bool started_ = false;

    ControlPtr<QLabel> userLabel_;
    ControlPtr<PanelEdit> user_;
    ControlPtr<QLabel> passwordLabel_;
    ControlPtr<PanelEdit> password_;
    ControlPtr<PanelCheckBox> keepUserName_;
    ControlPtr<PanelCheckBox> keepPassword_;
    ControlPtr<PanelButton> startButton_;
    ControlPtr<PanelButton> stopButton_;
    ControlPtr<TransferListCtrl> list_;
    ControlPtr<QLabel> preview_;
    ControlPtr<PanelButton> removeButton_;
    ControlPtr<TransferLog> log_;
    ControlPtr<LinkLabel> registration_;
};

} // namespace orvan::ui
