/*
 * Runs the index-print job on a worker thread and keeps the window in step with it. start() marks
 * the state busy, shows the dialog and starts the thread. The thread reports progress and each
 * written sheet by queued calls onto this object. The thread's finished signal brings finish(),
 * which undoes the busy marks and opens the output folder. Both sides write the shared stop
 * object: the cancel button sets its cancel flag and the destructor its quit flag.
 */
#include "app/frame_index_prints.h"

#include "exif/text_format.h"
#include "operations/index_print_run.h"
#include "resources/strings.h"
#include "ui/common/frame_services.h"
#include "ui/common/picture_pane.h"
#include "ui/common/strip_pane.h"
#include "ui/common/tree_pane.h"
#include "ui/view_factory.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <string>
#include <vector>

namespace orvan::app {

namespace {

constexpr int kProgressText = 33106;

// Fills the numbered pattern text with the picture number, the pictures on the sheet, the sheet
// number and the sheet count, in that order.
QString progressText(const operations::IndexProgress& progress)
{
    return QString::fromStdString(exif::FillPattern(resources::text(kProgressText),
        { std::to_string(progress.picture), std::to_string(progress.picturesOnSheet),
            std::to_string(progress.sheet), std::to_string(progress.sheetCount) }));
}

std::unique_ptr<QProgressDialog> makeDialog(QWidget& window, int pictures)
{
    auto dialog = std::make_unique<QProgressDialog>(&window);
    dialog->setWindowTitle(QStringLiteral("Indexerstellung"));
    dialog->setAccessibleName(QStringLiteral("Indexerstellung"));
    dialog->setWindowModality(Qt::NonModal);
    // Without auto close and reset the dialog stays up at full value until finish() deletes it; a
    // zero minimum duration shows it at once.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    auto* bar = new QProgressBar(dialog.get());
    bar->setAccessibleName(QStringLiteral("Fortschritt der Indexerstellung"));
    dialog->setBar(bar);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), dialog.get());
    cancel->setAccessibleName(QStringLiteral("Indexerstellung abbrechen"));
    dialog->setCancelButton(cancel);
    auto* label = new QLabel(dialog.get());
    label->setAccessibleName(QStringLiteral("Stand der Indexerstellung"));
    dialog->setLabel(label);
    // After the bar is set: a new bar comes with a range of its own.
    dialog->setRange(0, pictures);
    dialog->setValue(0);
    return dialog;
}

} // namespace

FrameIndexPrints::FrameIndexPrints(QWidget& window, ui::FrameServices& frame, const ui::FrameViews& views)
    : window_(window)
    , frame_(frame)
    , views_(views)
{
}

FrameIndexPrints::~FrameIndexPrints()
{
    if (!thread_)
        return;
    stop_->quit = true;
    thread_->wait();
    QGuiApplication::restoreOverrideCursor();
}

void FrameIndexPrints::start()
{
    ui::FrameState& state = frame_.mutableState();
    if (running() || !state.hasPictures())
        return;
    std::vector<std::string> pictures;
    // The list is copied to plain strings for the run, so the thread does not read the frame
    // state.
    pictures.reserve(static_cast<std::size_t>(state.count()));
    for (const QString& picture : state.pictures)
        pictures.push_back(picture.toStdString());
    auto run = std::make_shared<operations::IndexPrintRun>(pictures);

    // Set before updateCommands() so the command rules see the run that is going on.
    state.indexCreationRunning = true;
    views_.tree->setBusy(true);
    frame_.updateCommands();
    // The busy cursor rather than the wait cursor: the window and the dialog stay usable.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    dialog_ = makeDialog(window_, run->pictureCount());
    stop_ = std::make_shared<operations::IndexRunStop>();
    // Captures the shared stop object rather than this, so the flag lives as long as anyone holds
    // it.
    connect(dialog_.get(), &QProgressDialog::canceled, this, [stop = stop_] { stop->cancel = true; });
    dialog_->show();

    auto result = std::make_shared<operations::IndexRunResult>();
    // Taken on this thread before the worker starts, for finish() to use.
    const QString outputFolder = QString::fromStdString(run->outputFolder());
    // The thread only posts to this object, which waits for the thread before it goes.
    thread_.reset(QThread::create([this, run, stop = stop_, result] {
        *result = run->run(
            *stop,
            [this](const operations::IndexProgress& progress) {
                QMetaObject::invokeMethod(this, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
            },
            [this](const std::string& path) {
                QMetaObject::invokeMethod(
                    this, [this, sheet = QString::fromStdString(path)] { sheetWritten(sheet); },
                    Qt::QueuedConnection);
            });
    }));
    // Runs on this object's thread after the worker lambda has returned, so result is complete
    // when finish() reads it.
    connect(thread_.get(), &QThread::finished, this, [this, result, outputFolder] { finish(*result, outputFolder); });
    thread_->start();
}

void FrameIndexPrints::showProgress(const operations::IndexProgress& progress)
{
    if (!dialog_)
        return;
    // The bar counts placed pictures against the range pictureCount() gave in makeDialog(); calls
    // that arrive with no dialog up do nothing.
    dialog_->setValue(progress.placed);
    dialog_->setLabelText(progressText(progress));
}

void FrameIndexPrints::sheetWritten(const QString& path)
{
    // An older sheet of that name may be in a cache: it was replaced.
    views_.picture->forgetPicture(path);
}

void FrameIndexPrints::finish(const operations::IndexRunResult& result, const QString& outputFolder)
{
    // Undoes start(): thread and dialog go, and the override cursor set there is restored once.
    thread_.reset();
    dialog_.reset();
    QGuiApplication::restoreOverrideCursor();
    // The folder is opened again only if the run named an output folder and wrote at least one
    // sheet.
    if (!outputFolder.isEmpty() && !result.written.empty())
        showFirstSheet(outputFolder);
    frame_.mutableState().indexCreationRunning = false;
    views_.tree->setBusy(false);
    frame_.updateCommands();
}

void FrameIndexPrints::showFirstSheet(const QString& outputFolder)
{
    ui::FrameState& state = frame_.mutableState();
    frame_.openFolder(QDir::cleanPath(outputFolder), state.includeSubfolders);
    const QString first = QString::fromStdString(operations::IndexPrintRun::sheetName(0));
    for (int index = 0; index < state.count(); ++index) {
        const QString& picture = state.pictures[index];
        // Compares sheet 0's file name without regard to case; if no picture matches, the folder
        // stays open with no picture shown.
        if (QFileInfo(picture).fileName().compare(first, Qt::CaseInsensitive) != 0)
            continue;
        frame_.showPictureAt(index);
        views_.strip->redraw();
        return;
    }
}

} // namespace orvan::app
