/*
 * Plays the main frame for view tests with a real FrameState. openFolder fills the state by
 * listing .jpg and .jpeg files, in subfolders too when asked, and sorts them case-insensitively.
 * It then switches to the display mode, or to the start mode with the tree shown when nothing was
 * found. setViewMode and showPictureAt append the current picture's path to shown, and opened,
 * keys and commands log calls for tests to check afterwards. Most other services do nothing;
 * transferList and settingsStore hand out members a test can inspect.
 */
#pragma once

#include "ui/common/frame_services.h"
#include "ui/support/map_settings.h"
#include "upload/transfer_list.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <vector>

namespace orvan::ui::testing {

// A main frame for tests of the views: it keeps a real FrameState, opens folders by listing
// their JPEG files, and records the calls the views make so tests can check them.
class TestFrame : public FrameServices {
public:
    const FrameState& state() const override { return state_; }
    FrameState& mutableState() override { return state_; }

    // Resets an index outside 0..count()-1 to 0 before logging the current picture, so an empty
    // list also ends at index 0.
    void setViewMode(int mode) override
    {
        state_.viewMode = mode;
        if (state_.currentIndex >= state_.count() || state_.currentIndex < 0)
            state_.currentIndex = 0;
        shown.push_back(state_.currentPicture());
    }
    // The call is logged first, so even an empty path shows up in opened; the pictures and their
    // texts are always replaced.
    void openFolder(const QString& path, bool includeSubfolders) override
    {
        opened.push_back({ path, includeSubfolders });
        state_.folderPath = path;
        state_.includeSubfolders = includeSubfolders;
        state_.pictures.clear();
        if (!path.isEmpty()) {
            // Name filters select the two extensions; subfolders are walked only when
            // includeSubfolders is set.
            QDirIterator it(path, { QStringLiteral("*.jpg"), QStringLiteral("*.jpeg") }, QDir::Files,
                includeSubfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
            while (it.hasNext())
                state_.pictures.append(it.next());
            // Sorting makes the order independent of the directory listing, e.g. a.jpg, B.jpg,
            // c.jpg.
            state_.pictures.sort(Qt::CaseInsensitive);
        }
        // One empty text per picture keeps pictureTexts as long as pictures.
        state_.pictureTexts = QStringList(state_.pictures.size(), QString());
        if (state_.hasPictures()) {
            // setViewMode also appends the current picture to shown, so one opening adds one entry
            // there.
            setViewMode(kModeDisplay);
        } else {
            setViewMode(kModeStart);
            showTree();
        }
    }
    void refresh() override { }
    void next() override { ++nextCalls; }
    void previous() override { ++previousCalls; }
    void showPictureAt(int index) override
    {
        state_.currentIndex = index;
        shown.push_back(state_.currentPicture());
    }
    void enterFullScreen() override { }
    void leaveFullScreen() override { }
    void toggleFullScreen() override { }
    void showTree() override { state_.treeShown = true; }
    void hideTree() override { state_.treeShown = false; }
    void startSlideShow() override { }
    void stopSlideShow() override { }
    void keyDown(int key, Qt::KeyboardModifiers) override { keys.push_back(key); }
    void command(int id) override
    {
        commands.push_back(id);
        // The rename command closes an open rename panel by opening the folder again.
        if (id == 40073 && state_.renameShown) {
            state_.renameShown = false;
            openFolder(state_.folderPath, state_.includeSubfolders);
        }
    }
    void closeSettings(bool) override { }
    upload::TransferList& transferList() override { return transfers_; }
    bool isOnTransferList(const QString&) const override { return false; }
    SettingsAccess& settingsStore() override { return settings; }
    void associate() override { }
    QString serviceWebAddress(const QString& path) const override
    {
        return QStringLiteral("http://service.test") + path;
    }
    void setHeadingHeight(int) override { }
    bool isCommandEnabled(int) const override { return true; }
    void updateCommands() override { }

    struct Opened {
        QString path;
        bool includeSubfolders;
    };
    // One entry per openFolder call, including the reopening done by the rename command.
    std::vector<Opened> opened;
    std::vector<int> keys;
    std::vector<int> commands;
    // Path of the current picture at each setViewMode or showPictureAt call.
    std::vector<QString> shown;
    int nextCalls = 0;
    int previousCalls = 0;

    MapSettings settings;

private:
    FrameState state_;
    upload::TransferList transfers_;
};

} // namespace orvan::ui::testing
