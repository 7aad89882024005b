#pragma once

#include <QString>

#include <functional>

namespace orvan::ui {

class FrameServices;
class TreePane;
class UserDialogs;

// The file operations on the current picture, with the questions and messages around them, and
// how the frame's picture list follows: delete to the trash (command 40008), copy or move by a
// drop on a tree folder, rename (the rename panel).
// Owned by the folder tree; the picture view and the heading strip call it and tell it how to
// forget a picture in their caches.
class PictureFileCommands {
public:
    PictureFileCommands(FrameServices& frame, TreePane& tree, UserDialogs& dialogs);

    // Called with a picture's path when it was deleted, moved or renamed.
    void setForgetPicture(std::function<void(const QString&)> forget) { forget_ = std::move(forget); }

    // Asks first; to the trash, or (asked again) permanently when no trash takes it.
    void deleteCurrent();
    // The drop of the dragged current picture on `folder`: copied when `copy`, else moved.
    void dropOnFolder(const QString& folder, bool copy);
    // Renames the current picture to what `typed` stands for and opens the folder again with the
    // picture under its new name current. False (nothing changed) when the rename failed.
    bool renameCurrent(const QString& typed);

private:
    void forget(const QString& picture);
    // After the current picture left the folder: the list without it, the index on the next
    // picture (or the one before at the end), or the start panel when none is left.
    void dropCurrentFromList();

    FrameServices& frame_;
    TreePane& tree_;
    UserDialogs& dialogs_;
    std::function<void(const QString&)> forget_;
};

} // namespace orvan::ui
