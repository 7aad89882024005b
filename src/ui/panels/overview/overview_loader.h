#pragma once

#include "ui/panels/overview/visible_first_order.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class QObject;

namespace orvan::picture {
class ThumbnailPicture;
}

namespace orvan::ui {

// Decodes the overview's thumbnails in the background, on every core, the pictures from the top
// of the visible part of the list first, and hands each icon to the window thread. It holds no
// more than one decode per core at a time; the icons go to the receiver as they are made.
// Starts when made; stopping (or destroying it) lets every core finish the picture it is on and
// start no other.
class OverviewLoader {
public:
    // Runs on the receiver's thread, in the receiver's lifetime only: the picture's index and its
    // icon, a null image when the file could not be decoded.
    using Delivery = std::function<void(std::size_t index, QImage icon)>;

    // Starts at the picture `top`. `receiver` outlives the loader. `thumbnails` is lent for the
    // loader's lifetime and decodes as it is configured (its reduction target is the icon's size);
    // `background` surrounds thumbnails smaller than an icon.
    OverviewLoader(std::vector<std::string> paths, std::size_t top, const picture::ThumbnailPicture& thumbnails,
        std::uint32_t background, QObject& receiver, Delivery delivery);
    ~OverviewLoader();
    OverviewLoader(const OverviewLoader&) = delete;
    OverviewLoader& operator=(const OverviewLoader&) = delete;

    // The item now at the top of the visible area: the loader goes on from there.
    void setTop(std::size_t index) { order_.setTop(index); }
    // Lets no core start another picture.
    void requestStop() { stopping_ = true; }
    // Requests the stop and waits until every core has finished its current picture.
    void stop();
    bool finished() const { return finished_; }
    // How many files were decoded so far.
    int decodeCount() const { return decodeCount_; }

private:
    void decodeUntilDone();

    const std::vector<std::string> paths_;
    const picture::ThumbnailPicture& thumbnails_;
    const std::uint32_t background_;
    QObject& receiver_;
    const Delivery delivery_;
    VisibleFirstOrder order_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> finished_ { false };
    std::atomic<int> decodeCount_ { 0 };
    std::jthread thread_;
};

} // namespace orvan::ui
