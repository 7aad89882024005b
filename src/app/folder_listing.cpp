#include "app/folder_listing.h"

#include "operations/folder_scan.h"

#include <QThread>

namespace orvan::app {

FolderListing::FolderListing(QObject* parent)
    : QObject(parent)
{
}

FolderListing::~FolderListing()
{
    finish();
}

void FolderListing::finish()
{
    if (thread_)
        thread_->wait();
}

void FolderListing::start(const QString& folder)
{
    finish();
    auto pictures = std::make_shared<QStringList>();
    thread_.reset(QThread::create([folder, pictures] { *pictures = operations::FolderScan::pictures(folder); }));
    // Delivered on the window thread; dropped when this object has gone meanwhile.
    connect(thread_.get(), &QThread::finished, this, [this, folder, pictures] { emit listed(folder, *pictures); });
    thread_->start();
}

} // namespace orvan::app
