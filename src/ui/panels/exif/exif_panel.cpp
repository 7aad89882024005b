/*
 * Drives the EXIF panel on the picture view's surface. Activation paints the picture background.
 * Each show() draws the current picture's name and folder at the top, creates the report control
 * on first use and fills it with the report text, placed below the heading and down to the view's
 * insets. Deactivation drops the report control, clears the panel's controls and paints the
 * surface white; Esc switches the frame back to display mode.
 */
#include "ui/panels/exif/exif_panel.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/panels/exif/exif_report_text.h"
#include "ui/panels/exif/report_edit.h"
#include "ui/view/c_photo_view.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kTitleText = 32804;
constexpr int kReportName = 33240;
constexpr int kMargin = 10;
constexpr int kTitlePixels = 20;
constexpr int kFolderPixels = 12;
// Space the report leaves free at the drawing area's right and bottom edges.
constexpr int kRightGap = 11;
constexpr int kBottomGap = 1;

// The folder part of a path, up to and including its last separator.
QString folderOf(const QString& path)
{
    // Example: "/a/b/c.jpg" gives "/a/b/"; a path without '/' gives an empty folder, since
    // lastIndexOf returns -1.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

ExifPanel::ExifPanel(CPhotoView& view, FrameServices& frame)
    : PicturePanel(view, frame)
{
}

ExifPanel::~ExifPanel() = default;

void ExifPanel::showNext()
{
    // Both directions show whatever picture the frame state now holds as current.
    show(frame_.state().currentPicture());
}

void ExifPanel::showPrevious()
{
    show(frame_.state().currentPicture());
}

void ExifPanel::activate()
{
    fillBackground();
}

void ExifPanel::deactivate()
{
    // The report is dropped, so the next show() creates a new one.
    report_.reset();
    clearControls();
    QPainter painter(&view_.surface());
    painter.fillRect(view_.surface().rect(), Qt::white);
    view_.update();
}

void ExifPanel::show(const QString&)
{
    // The report always follows the current picture, whichever path the caller had in mind.
    const QString path = frame_.state().currentPicture();
    // With no current picture nothing is drawn, and an existing report keeps its last text.
    if (path.isEmpty())
        return;
    const int top = drawHeading(path);
    // The control is made once and then reused for every picture until deactivate().
    if (!report_) {
        report_ = makeControl<ReportEdit>(view_, kReportCommand, textOf(kReportName), &view_);
        report_->setObjectName(QStringLiteral("exifReport"));
        addControl(report_.get());
    }
    const Insets insets = frame_.state().insets;
    const int right = view_.width() - insets.right - kRightGap;
    const int bottom = view_.height() - insets.bottom - kBottomGap;
    // Example: an 800 × 600 view with zero insets and a heading ending at 56 places the report at
    // (10, 56), 779 wide and 543 high; max(…, 1) keeps a tiny view from giving a size below 1.
    report_->setGeometry(kMargin, top, std::max(right - kMargin, 1), std::max(bottom - top, 1));
    // Ctrl is read at the moment of showing, so holding it while stepping gives the raw form for
    // that picture only.
    const bool rawMode = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    report_->setPlainText(exifReportText(path, rawMode));
    report_->show();
    view_.update();
}

int ExifPanel::drawHeading(const QString& path)
{
    const QFont titleFont = faceFont(kTitlePixels);
    const QFont folderFont = faceFont(kFolderPixels);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics folderMetrics(folderFont);
    // The folder line starts right below the title line, and bottom is where the heading ends.
    const int folderTop = kMargin + titleMetrics.height();
    const int bottom = folderTop + folderMetrics.height();

    QPainter painter(&view_.surface());
    // A shorter name replaces a longer one cleanly.
    painter.fillRect(QRect(kMargin, kMargin, view_.surface().width() - kMargin, bottom - kMargin), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(
        QPoint(kMargin, kMargin + titleMetrics.ascent()), uiText(kTitleText, { QFileInfo(path).fileName() }));
    painter.setFont(folderFont);
    painter.drawText(QPoint(kMargin, folderTop + folderMetrics.ascent()),
        QLatin1Char('(') + folderOf(path) + QLatin1Char(')'));
    return bottom;
}

void ExifPanel::fillBackground()
{
    QPainter painter(&view_.surface());
    // Going through eraseBackground makes the full fill and every erase use the same colour.
    eraseBackground(painter, view_.surface().rect());
    view_.update();
}

bool ExifPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    painter.fillRect(rectangle, colourOf(pictureBackground(frame_.state())));
    return true;
}

bool ExifPanel::keyDown(int key, Qt::KeyboardModifiers)
{
    // Only Esc is taken; any other key returns false.
    if (key != Qt::Key_Escape)
        return false;
    frame_.setViewMode(kModeDisplay);
    return true;
}

} // namespace orvan::ui
