/*
 * Drives the HTML control. navigate() resolves an address against the current page and starts a
 * GET whose finished signal lands in pageArrived(), which sets the HTML. loadResource() starts one
 * request for each new image address and counts it in pendingImages_. imageArrived() stores each
 * result and, once no image or page request is left, sets the HTML again so the images appear.
 * loaded() is emitted when a page with its images is complete or when a message takes the page's
 * place.
 */
#include "ui/html/c_html_ctrl.h"

#include "ui/common/ui_text.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QTextDocument>

namespace orvan::ui {

namespace {

constexpr int kNotLoadedText = 33280;
constexpr int kOnlyWebPagesText = 33281;
constexpr int kControlName = 33286;
const QLatin1String kAppPrefix("app:");
const QByteArray kUserAgent("Orvan/1.1 client");
constexpr int kMaxRedirects = 5;
constexpr int kTimeoutMs = 30000;

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

CHtmlCtrl::CHtmlCtrl(QWidget* parent)
    : QTextBrowser(parent)
{
    setAccessibleName(textOf(kControlName));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { navigate(link.toString()); });
}

void CHtmlCtrl::HandleAppLink(const QString&)
{
}

void CHtmlCtrl::navigate(const QString& address)
{
    // The first four characters are compared case-insensitively; such an address starts no request
    // and leaves the current page unchanged.
    if (address.left(kAppPrefix.size()).compare(kAppPrefix, Qt::CaseInsensitive) == 0) {
        HandleAppLink(address.mid(kAppPrefix.size()));
        return;
    }
    const QUrl target = page_.isValid() ? page_.resolved(QUrl(address)) : QUrl(address);
    if (pageReply_)
        pageReply_->abort();
    page_ = target;
    // Cached images belong to the old page and are dropped.
    images_.clear();
    // Any address that is not http or https, local files included, ends in a message instead of a
    // request.
    if (!isWebAddress(target)) {
        showMessage(textOf(kOnlyWebPagesText));
        return;
    }
    QNetworkReply* reply = get(target);
    pageReply_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pageArrived(reply); });
}

QNetworkReply* CHtmlCtrl::get(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    // Redirects are followed only when they do not go from https to http, at most five times, and
    // a transfer that stalls for 30 seconds ends with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(kTimeoutMs);
    return network_.get(request);
}

void CHtmlCtrl::pageArrived(QNetworkReply* reply)
{
    // deleteLater keeps the reply readable below and frees it once control returns to the event
    // loop.
    reply->deleteLater();
    if (reply != pageReply_)
        return; // a page left for another one
    pageReply_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        showMessage(uiText(kNotLoadedText, { page_.toDisplayString().toHtmlEscaped() }) + QStringLiteral("<br>")
            + reply->errorString().toHtmlEscaped());
        return;
    }
    // After redirects the reply's url is the final one, and it becomes the base for relative links
    // and images.
    page_ = reply->url();
    html_ = QString::fromUtf8(reply->readAll());
    document()->setBaseUrl(page_);
    setHtml(html_);
    // When no image request is pending, the page counts as loaded now; otherwise imageArrived
    // emits loaded once the last image lands.
    if (pendingImages_ == 0)
        emit loaded();
}

QVariant CHtmlCtrl::loadResource(int type, const QUrl& name)
{
    // Only the page's images are fetched; nothing is ever read from local files.
    if (type != QTextDocument::ImageResource)
        return {};
    // Image names are resolved against the page, so relative sources work.
    const QUrl url = page_.resolved(name);
    // A null entry marks an image still on its way or one that failed; both give no image for now.
    if (const auto known = images_.constFind(url); known != images_.constEnd())
        return known->isNull() ? QVariant() : QVariant(*known);
    if (!isWebAddress(url))
        return {};
    // The placeholder keeps a second request for the same address from starting while this one
    // runs.
    images_.insert(url, QImage());
    ++pendingImages_;
    QNetworkReply* reply = get(url);
    // The page is captured, so a reply that arrives after navigating elsewhere only lowers the
    // count and its image is dropped.
    const QUrl page = page_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, page] {
        reply->deleteLater();
        --pendingImages_;
        if (page == page_)
            imageArrived(reply, url);
    });
    return {};
}

void CHtmlCtrl::imageArrived(QNetworkReply* reply, const QUrl& url)
{
    if (reply->error() == QNetworkReply::NoError)
        images_.insert(url, QImage::fromData(reply->readAll()));
    // The second layout waits until no image and no page request is outstanding, so it happens
    // once per page rather than once per image.
    if (pendingImages_ > 0 || pageReply_)
        return;
    // All images are here: lay the page out again with them.
    const int scrolled = verticalScrollBar()->value();
    setHtml(html_);
    verticalScrollBar()->setValue(scrolled);
    emit loaded();
}

void CHtmlCtrl::showMessage(const QString& text)
{
    // html_ holds only a loaded page, never a message.
    html_.clear();
    setHtml(QStringLiteral("<p>") + text + QStringLiteral("</p>"));
    emit loaded();
}

} // namespace orvan::ui
