#include "ui/panels/overview/overview_loader.h"

#include "picture/decode_side_by_side.h"
#include "picture/overview_icon.h"
#include "picture/thumbnail_picture.h"

#include <QMetaObject>

namespace orvan::ui {

OverviewLoader::OverviewLoader(std::vector<std::string> paths, std::size_t top, const picture::ThumbnailPicture& thumbnails,
    std::uint32_t background, QObject& receiver, Delivery delivery)
    : paths_(std::move(paths))
    , thumbnails_(thumbnails)
    , background_(background)
    , receiver_(receiver)
    , delivery_(std::move(delivery))
    , order_(paths_.size())
{
    order_.setTop(top);
    thread_ = std::jthread([this] {
        picture::onAllCores([this] { decodeUntilDone(); }, paths_.size());
        finished_ = true;
    });
}

OverviewLoader::~OverviewLoader()
{
    stop();
}

void OverviewLoader::stop()
{
    requestStop();
    if (thread_.joinable())
        thread_.join();
}

void OverviewLoader::decodeUntilDone()
{
    while (!stopping_) {
        const auto index = order_.claim();
        if (!index)
            return;
        // The strip's decode: the camera's thumbnail when it is there, else the file reduced
        // while decoding.
        const auto decoded = thumbnails_.decodeSeparately(paths_[*index]);
        ++decodeCount_;
        QImage icon = decoded ? picture::overviewIcon(*decoded, background_) : QImage();
        // Queued, so the receiver changes the item on its own thread; dropped with the receiver.
        QMetaObject::invokeMethod(
            &receiver_, [delivery = delivery_, i = *index, icon = std::move(icon)] { delivery(i, icon); },
            Qt::QueuedConnection);
    }
}

} // namespace orvan::ui
