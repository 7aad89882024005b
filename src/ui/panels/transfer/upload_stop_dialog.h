#pragma once

#include <QDialog>

class QPushButton;

namespace orvan::ui {

// "Upload abbrechen": asks whether a stopped transfer gives its album up entirely (the default,
// also Esc) or keeps the rest of the pictures for a later run into the same album.
class UploadStopDialog : public QDialog {
public:
    explicit UploadStopDialog(QWidget* owner);

    // True when the user chose to resume later.
    bool resumeLater() const { return result() == QDialog::Accepted; }
    QPushButton& cancelEntirelyButton() const { return *cancelEntirely_; }
    QPushButton& resumeLaterButton() const { return *resumeLater_; }

private:
    QPushButton* cancelEntirely_;
    QPushButton* resumeLater_;
};

} // namespace orvan::ui
