#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvan::ui {

class FrameServices;
class PictureFileCommands;

// The panel of view mode 8 that renames the current picture: its current name, a field for the
// new one, "Umbenennen" and "Abbrechen", and below them, in a red frame, the pictures whose
// renaming failed. Hosted by the picture view, which forwards the panel operations to it.
class RenamePanel : public QWidget {
    Q_OBJECT
public:
    RenamePanel(FrameServices& frame, PictureFileCommands& files, QWidget* parent);

    // Shows `picture`'s file name as the current name and empties the new name.
    void showPicture(const QString& picture);
    // Button "Umbenennen": renames the current picture; on failure its path joins the list and
    // the panel stays.
    void renameCurrent();
    // Button "Abbrechen": closes the panel without renaming.
    void cancel();

    QString failureText() const { return failures_; }
    int failureCount() const { return failureCount_; }
    QLineEdit* newNameField() const { return newName_; }
    QPushButton* renameButton() const { return renameButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    bool failureListShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showFailures();

    FrameServices& frame_;
    PictureFileCommands& files_;
    QLineEdit* currentName_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* failureBox_ = nullptr;
    QPlainTextEdit* failureList_ = nullptr;
    QString failures_;
    int failureCount_ = 0;
};

} // namespace orvan::ui
