/*
 * Builds the three views of the main window and wires them together. The picture view gets the
 * strip, the tree as its folder drop target and the tree's file commands, and one panel per mode
 * replaces its default. The tree's file commands in turn call back into the picture view to forget
 * a picture, so both views work through the same commands object. On the first call a process-wide
 * accessibility factory is installed, so screen readers get descriptions of the views that draw
 * themselves.
 */
#include "ui/view_factory.h"

#include "ui/common/box_dialogs.h"
#include "ui/common/frame_state.h"
#include "ui/common/picture_file_commands.h"
#include "ui/panels/exif/exif_panel.h"
#include "ui/panels/info/info_help_panel.h"
#include "ui/panels/overview/overview_panel.h"
#include "ui/panels/redeye/red_eye_panel.h"
#include "ui/panels/rename/rename_panel_host.h"
#include "ui/panels/settings/colour_panel.h"
#include "ui/panels/settings/further_settings_panel.h"
#include "ui/panels/settings/general_settings_panel.h"
#include "ui/panels/start/start_panel.h"
#include "ui/panels/transfer/transfer_box_dialogs.h"
#include "ui/panels/transfer/transfer_panel.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/pre_view_accessible.h"
#include "ui/tree/selection_view.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/photo_view_accessible.h"

#include <QAccessible>

namespace orvan::ui {

namespace {

// The views that draw their content themselves tell a screen reader what they show.
QAccessibleInterface* ownAccessible(const QString&, QObject* object)
{
    // Qt asks every installed factory about each object; the photo view's interface is tried
    // first, and any other object is left to the strip's create.
    if (QAccessibleInterface* view = PhotoViewAccessible::create(object))
        return view;
    return PreViewAccessible::create(object);
}

} // namespace

FrameViews createFrameViews(FrameServices& frame, QWidget* parent)
{
    // A function-local static runs the lambda once per process, so building the views again does
    // not install the factory a second time.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ownAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    FrameViews views;
    // The tree gets its own box-dialog object parented to parent, as do the red-eye,
    // further-settings and colour panels below; each one is a separate instance.
    auto* tree = new CSelectionView(frame, std::make_unique<BoxDialogs>(parent), systemTopFolders(), parent);
    views.treeWidget = tree;
    views.tree = tree;
    auto* strip = new CPreView(frame, parent);
    views.stripWidget = strip;
    views.strip = strip;
    auto* picture = new CPhotoView(frame, parent);
    picture->setStrip(strip);
    picture->setFolderDropTarget(tree);
    picture->setFileCommands(&tree->fileCommands());
    // Each replacePanel swaps the real panel in for one mode. The rename panel is handed the same
    // file commands as the tree.
    picture->replacePanel(kModeStart, std::make_unique<StartPanel>(*picture, frame));
    picture->replacePanel(kModeInformation, std::make_unique<InfoHelpPanel>(*picture, frame));
    picture->replacePanel(kModeExif, std::make_unique<ExifPanel>(*picture, frame));
    picture->replacePanel(
        kModeRename, std::make_unique<RenamePanelHost>(*picture, frame, tree->fileCommands()));
    picture->replacePanel(
        kModeRedEye, std::make_unique<RedEyePanel>(*picture, frame, std::make_unique<BoxDialogs>(parent)));
    picture->replacePanel(kModeOverview, std::make_unique<OverviewPanel>(*picture, frame));
    picture->replacePanel(kModeSettings, std::make_unique<GeneralSettingsPanel>(*picture, frame));
    picture->replacePanel(kModeFurtherSettings,
        std::make_unique<FurtherSettingsPanel>(*picture, frame, std::make_unique<BoxDialogs>(parent)));
    picture->replacePanel(
        kModeColours, std::make_unique<ColourPanel>(*picture, frame, std::make_unique<BoxDialogs>(parent)));
    picture->replacePanel(kModeTransfer,
        std::make_unique<TransferPanel>(*picture, frame, std::make_unique<TransferBoxDialogs>(parent, frame)));
    // The lambda holds the picture view by pointer, so the tree's commands can reach a view that
    // was created after the tree.
    tree->fileCommands().setForgetPicture([picture](const QString& path) { picture->forgetPicture(path); });
    views.pictureWidget = picture;
    views.picture = picture;
    return views;
}

} // namespace orvan::ui
