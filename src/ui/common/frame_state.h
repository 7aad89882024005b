#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace orvan::ui {

// The view mode selects at the same time the picture view's panel and the heading strip's page.
enum ViewMode : int {
    kModeStart = 0,
    kModeDisplay = 1,
    kModeSettings = 2,
    kModeFurtherSettings = 3,
    kModeColours = 4,
    kModeInformation = 5,
    kModeExif = 6,
    kModeRedEye = 7,
    kModeRename = 8,
    kModeTransfer = 9,
    kModeOverview = 10,
};

// Current values of the settings that the frame loads at construction and the views read.
// Colours are 0x00BBGGRR; gamma is gamma x 100.
struct FrameSettings {
    int autoShowDelay = 10;
    bool highQualityForPreview = false;
    bool autoSelectionView = false;
    int exifInfoInPicture = 1;
    int selectionViewWidth = 170;
    uint32_t backgroundColor = 0x000000;
    uint32_t backgroundColor2 = 0xFFFFFF;
    uint32_t selectionBackgroundColor = 0xFFFFFF;
    uint32_t selectionTextColor = 0x000000;
    uint32_t previewBackgroundColor = 0xFFFFFF;
    uint32_t previewTextColor = 0x000000;
    int monitorGamma = 100;
    int htmlDialogW = 500;
    int htmlDialogH = 320;
    int intensityLevel = 25;
    QString ftpUploadFolder;
    bool fullPageMode = false;
    // Not stored: set by the further-settings panel for the running program only.
    bool passiveFtp = false;
};

// Space the picture view leaves free on its right and bottom edge (and left, always 0 today).
struct Insets {
    int left = 0;
    int right = 2;
    int bottom = 2;
};

// Everything the main frame knows about the open folder and its modes, as plain data. The frame
// owns the one instance; views read it and change it only through FrameServices, so nobody keeps
// a second copy of the picture list.
struct FrameState {
    FrameSettings settings;

    // The open folder. Paths are kept exactly as the file system gives them.
    QString folderPath;
    bool includeSubfolders = false;
    QStringList pictures;
    // One short information text per picture, emptied whenever the list changes; the heading
    // strip fills it.
    QStringList pictureTexts;
    int currentIndex = 0;
    QString lastUsedFolder;

    int viewMode = kModeStart;
    int lastMode = kModeStart;
    // Modes to return to when the information, settings, EXIF or red-eye panel closes.
    int modeBeforeInformation = kModeStart;
    int modeBeforeSettings = kModeStart;
    int modeBeforeExif = kModeStart;
    int modeBeforeRedEye = kModeStart;
    int modeBeforeRename = kModeStart;
    int modeBeforeTransfer = kModeStart;
    // Tree folder to select again when the settings panel closes.
    QString folderBeforeSettings;

    bool fullScreen = false;
    bool treeShown = false;
    bool informationShown = false;
    bool settingsShown = false;
    bool exifShown = false;
    bool renameShown = false;
    bool redEyeShown = false;
    bool transferShown = false;
    bool magnifierOn = false;
    bool indexCreationRunning = false;
    bool uploadRunning = false;
    bool htmlViewReady = false;
    bool slideShowRunning = false;
    bool refreshRunning = false;
    // The picture view empties its cache at its next show.
    bool reloadRequested = false;
    // Set while start-up or refresh rebuilds the tree, so it ignores its own selection changes.
    bool ignoreTreeSelection = false;
    // The start panel tells the user about an empty folder only after start-up.
    bool startNoticeOn = false;
    // Smoothing forced by the program (besides HighQualityForPreview).
    bool smoothing = false;
    // The panel edit that last got the keyboard focus; null once it is gone.
    QPointer<QWidget> focusedEdit;

    // Pictures selected on the overview page (full-page mode); kept by the overview panel.
    QStringList selectedPictures;
    int redEyeStep = 1;

    Insets insets;

    // Constants of the heading strip and the picture pipeline.
    static constexpr int kThumbnailWidth = 99;
    static constexpr int kThumbnailHeight = 66;
    static constexpr int kPanoramaThreshold = 2;
    // Colour of the program's own controls (0xFFC993 on deep colour screens, else 0xC0C0C0).
    uint32_t controlColour = 0xFFC993;

    int count() const { return static_cast<int>(pictures.size()); }
    bool hasPictures() const { return !pictures.isEmpty(); }
    // The picture at the current index, or empty when the index lies outside the list.
    QString currentPicture() const
    {
        return currentIndex >= 0 && currentIndex < count() ? pictures.at(currentIndex) : QString();
    }
};

} // namespace orvan::ui
