#pragma once

#include <memory>

class QWidget;

namespace orvan::upload {
class ValueStore;
}

namespace orvan::ui {

class FrameServices;
class PicturePane;
class StripPane;
class TreePane;

// The three views of the main window, each as its widget (owned by the splitter it is put in)
// and as the interface the frame talks to.
struct FrameViews {
    QWidget* treeWidget = nullptr;
    TreePane* tree = nullptr;
    QWidget* stripWidget = nullptr;
    StripPane* strip = nullptr;
    QWidget* pictureWidget = nullptr;
    PicturePane* picture = nullptr;
};

// The one place where the folder tree, heading strip and picture view are made. `parent` owns
// them until the frame puts them into its splitters. `settings` is the store the views read and
// write their own values through (the tree's last folder and favourites, the editor).
FrameViews createFrameViews(
    FrameServices& frame, std::shared_ptr<upload::ValueStore> settings, QWidget* parent);

} // namespace orvan::ui
