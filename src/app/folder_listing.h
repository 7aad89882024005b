#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

namespace orvan::app {

// Lists the pictures of a folder on a thread of its own and tells the window thread when the list
// is ready, so a picture opened on its own shows at once while its folder is read. Going away
// waits for a listing that is still running.
class FolderListing : public QObject {
    Q_OBJECT
public:
    explicit FolderListing(QObject* parent = nullptr);
    ~FolderListing() override;

    // Starts listing `folder`; a listing started earlier is finished first.
    void start(const QString& folder);

signals:
    void listed(const QString& folder, const QStringList& pictures);

private:
    void finish();

    std::unique_ptr<QThread> thread_;
};

} // namespace orvan::app
