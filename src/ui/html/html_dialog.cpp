/*
 * Builds the page dialog. The constructor creates the HTML control and an OK button that accepts
 * the dialog, then sizes and centres the window from the requested page size. resizeEvent gives
 * the page everything above a strip that holds the button at the bottom right.
 */
#include "ui/html/html_dialog.h"

#include "ui/html/c_html_ctrl.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kGap = 4;
constexpr int kRaise = 40;

} // namespace

HtmlDialog::HtmlDialog(int width, int height, QWidget* owner)
    : QDialog(owner)
    , html_(new CHtmlCtrl(this))
    , ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Orvan"));
    // Closing only hides the dialog, so its owner can keep and reuse it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ok_->setAccessibleName(QStringLiteral("OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    place(pageSize(width, height));
}

HtmlDialog::~HtmlDialog() = default;

QSize HtmlDialog::pageSize(int width, int height)
{
    // Each side is replaced on its own: pageSize(0, 400) gives 500 × 400.
    return { width < 1 ? kDefaultWidth : width, height < 1 ? kDefaultHeight : height };
}

void HtmlDialog::navigate(const QString& address)
{
    html_->navigate(address);
}

void HtmlDialog::place(QSize page)
{
    const int buttonHeight = ok_->sizeHint().height();
    // Example: a 500 × 320 page with a 23-pixel button gives a 500 × 351 window.
    QSize window(page.width(), page.height() + kGap + buttonHeight + kGap);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024 × 768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Each side fits on the screen, and the dialog never shrinks below a usable size.
    window = window.boundedTo(available.size()).expandedTo(QSize(kSmallest, kSmallest));
    resize(window);
    const int x = std::max((available.width() - window.width()) / 2, 0);
    // The dialog sits 40 pixels above centre, but never above the top of the available area.
    const int y = std::max((available.height() - window.height()) / 2 - kRaise, 0);
    move(available.topLeft() + QPoint(x, y));
}

void HtmlDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int buttonHeight = ok_->sizeHint().height();
    // The button is at least 80 pixels wide.
    const int buttonWidth = std::max(ok_->sizeHint().width(), 80);
    // The page height stops at zero when the window is shorter than the button strip.
    html_->setGeometry(0, 0, width(), std::max(height() - buttonHeight - 2 * kGap, 0));
    ok_->setGeometry(width() - buttonWidth - kGap, height() - buttonHeight - kGap, buttonWidth, buttonHeight);
}

} // namespace orvan::ui
