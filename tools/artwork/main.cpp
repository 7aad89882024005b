// Draws the program's own artwork into the folder given on the command line.

#include "artwork/pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Prints the target path and returns false when the image is null or the write fails. Quality 0
// asks for PNG's strongest compression, which loses no pixels.
bool save(const QDir& folder, const QString& name, const QImage& image)
{
    if (image.isNull() || !image.save(folder.filePath(name), "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Created before any drawing, because fonts and text painting need a GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <output folder>\n");
        // Exit code 2 for wrong usage; folder and write failures use 1.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path()))
        return 1;

    struct Named {
        const char* name;
        QImage image;
    };
    // All images are drawn here, while the array is built, before any file is written.
    const Named pictures[] = {
        { "toolbar_normal.png", toolbarStrip(ToolbarLook::Normal) },
        { "toolbar_hot.png", toolbarStrip(ToolbarLook::Hot) },
        { "toolbar_disabled.png", toolbarStrip(ToolbarLook::Disabled) },
        { "program_icon.png", programIcon() },
        { "splash.png", splash() },
        { "index_logo.png", indexLogo() },
        { "info_picture.png", infoPicture() },
        { "film_band_top.png", filmBand(true) },
        { "film_band_bottom.png", filmBand(false) },
        { "transfer_badge.png", transferBadge() },
        { "overview_placeholder.png", overviewPlaceholder() },
        { "overview_unreadable.png", overviewUnreadable() },
        { "button_rotate_right.png", overlayButton(182) },
        { "button_rotate_left.png", overlayButton(185) },
        { "button_magnifier.png", overlayButton(219) },
        { "button_zoom_in.png", overlayButton(222) },
        { "button_zoom_out.png", overlayButton(223) },
        { "button_move_down.png", overlayButton(224) },
        { "button_move_up.png", overlayButton(225) },
        { "button_move_left.png", overlayButton(226) },
        { "button_move_right.png", overlayButton(227) },
        { "button_normal_view.png", overlayButton(277) },
        { "button_stop_slide_show.png", overlayButton(278) },
        { "button_save_lossless.png", overlayButton(281) },
        { "cursor_no_drop.png", cursorImage(106) },
        { "cursor_move.png", cursorImage(146) },
        { "cursor_copy.png", cursorImage(153) },
        { "cursor_hand.png", cursorImage(174) },
        { "cursor_grab.png", cursorImage(220) },
        { "cursor_navigator.png", cursorImage(229) },
    };
    bool ok = true;
    for (const auto& picture : pictures)
        ok = save(folder, picture.name, picture.image) && ok;
    return ok ? 0 : 1;
}
