#pragma once

#include <QHash>
#include <QNetworkReply>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>


namespace orvan::ui {

// A page of the photo service's web server: loads http(s) pages and their images over the
// network, follows ordinary links, and never follows an address that begins with "app:" (in any
// case); the rest of such an address goes to HandleAppLink. A page that cannot be loaded shows a
// short German message in its place. The control never blocks: everything arrives by signals.
class CHtmlCtrl : public QTextBrowser {
    Q_OBJECT
public:
    explicit CHtmlCtrl(QWidget* parent);

    // Goes to `address` (relative addresses count from the current page).
    void navigate(const QString& address);
    // The page shown or being loaded.
    QUrl address() const { return page_; }
    // True while the page or one of its images is still on its way.
    bool loading() const { return pageReply_ || pendingImages_ > 0; }

    // Called for an "app:" address with what follows the four characters; the program's pages
    // have no such calls yet, so it does nothing.
    virtual void HandleAppLink(const QString& text);

signals:
    // The page and all its images have arrived (or failed).
    void loaded();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void pageArrived(QNetworkReply* reply);
    void imageArrived(QNetworkReply* reply, const QUrl& url);
    void showMessage(const QString& text);
    QNetworkReply* get(const QUrl& url);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> pageReply_;
    QUrl page_;
    QString html_;
    QHash<QUrl, QImage> images_;
    int pendingImages_ = 0;
};

} // namespace orvan::ui
