#pragma once

#include <QDialog>
#include <QSize>

class QPushButton;

namespace orvan::ui {

class CHtmlCtrl;

// The small window "Orvan" that shows a page of the photo service in a CHtmlCtrl above an OK
// button. The main frame keeps a modeless one for the pages a transfer announces; the closing
// page of an album is shown modally. Its page area has the size the service asked for at sign-in.
class HtmlDialog : public QDialog {
public:
    static constexpr int kDefaultWidth = 500;
    static constexpr int kDefaultHeight = 320;
    static constexpr int kSmallest = 100;

    // `width` and `height` are the frame's dialog size; values below 1 give 500 × 320.
    HtmlDialog(int width, int height, QWidget* owner);
    ~HtmlDialog() override;

    void navigate(const QString& address);
    CHtmlCtrl& html() const { return *html_; }

    // The page area for the frame's dialog size.
    static QSize pageSize(int width, int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(QSize page);

    CHtmlCtrl* html_;
    QPushButton* ok_;
};

} // namespace orvan::ui
