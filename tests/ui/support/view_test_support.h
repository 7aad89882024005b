#pragma once

#include "ui/common/frame_services.h"
#include "ui/support/map_settings.h"
#include "upload/transfer_list.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include <vector>

namespace orvan::ui::testing {

// A folder of generated pictures for one test, removed afterwards.
class PictureFolder {
public:
    PictureFolder();
    // Writes a JPEG of the given size, one flat colour, and gives its path.
    QString add(const QString& name, int width, int height, QColor colour);
    // `count` small pictures "pic00.jpg", "pic01.jpg", ... in different colours.
    QStringList addSeries(int count, int width = 120, int height = 80);
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Stands in for the main frame in tests of one view: holds the state and records what the view
// asked of it. The strip's moves reach the frame only through the state; showing goes through
// showPictureAt.
class RecordingFrame : public FrameServices {
public:
    const FrameState& state() const override { return state_; }
    FrameState& mutableState() override { return state_; }
    void setViewMode(int mode) override;
    void openFolder(const QString& path, bool includeSubfolders) override;
    void refresh() override { }
    void next() override { ++nextCalls; }
    void previous() override { ++previousCalls; }
    void showPictureAt(int index) override;
    void enterFullScreen() override { state_.fullScreen = true; }
    void leaveFullScreen() override { state_.fullScreen = false; }
    void toggleFullScreen() override { state_.fullScreen = !state_.fullScreen; }
    void showTree() override { state_.treeShown = true; }
    void hideTree() override { state_.treeShown = false; }
    void startSlideShow() override { state_.slideShowRunning = true; }
    void stopSlideShow() override { state_.slideShowRunning = false; }
    void keyDown(int key, Qt::KeyboardModifiers) override { keys.push_back(key); }
    void command(int id) override { commands.push_back(id); }
    void closeSettings(bool) override { }
    upload::TransferList& transferList() override { return transfer_; }
    bool isOnTransferList(const QString& path) const override
    {
        return transfer_.IsMember(path.toStdString());
    }
    SettingsAccess& settingsStore() override { return settings_; }
    void associate() override { }
    QString serviceWebAddress(const QString& path) const override
    {
        return QStringLiteral("http://service.test") + path;
    }
    void setHeadingHeight(int height) override { headingHeights.push_back(height); }
    bool isCommandEnabled(int) const override { return true; }
    void updateCommands() override { }

    // Gives the folder's pictures to the state (as opening it would).
    void setPictures(const QStringList& pictures);

    std::vector<int> shown;
    std::vector<int> keys;
    std::vector<int> commands;
    std::vector<int> headingHeights;
    std::vector<int> modes;
    int nextCalls = 0;
    int previousCalls = 0;
    // Called by setViewMode and showPictureAt so a test can wire the views like the frame does.
    std::function<void(int mode)> onMode;
    std::function<void()> onShow;

private:
    FrameState state_;
    upload::TransferList transfer_;
    MapSettings settings_;
};

} // namespace orvan::ui::testing
