#pragma once

#include "app/main_frame.h"
#include "ui/strip/c_pre_view.h"
#include "ui/support/view_test_support.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::ui::testing {

// Settings and data folders of one test's window: a window stores its index, transfer list and
// settings when it closes, and the next test's window must not start from them.
class OwnSettingsFolders {
public:
    OwnSettingsFolders()
    {
        qputenv("ORVAN_CONFIG_DIR", dir_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("ORVAN_DATA_DIR", dir_.filePath(QStringLiteral("data")).toUtf8());
    }

private:
    QTemporaryDir dir_;
};

// The real main window on a folder of generated pictures.
class MainWindowTest : public ::testing::Test {
protected:
    // Opens `count` generated pictures; `background2` is the colour around the picture.
    void open(int count, std::uint32_t background2 = 0xFFFFFF)
    {
        pictures = folder.addSeries(count, 200, 100);
        openFolder(background2);
    }
    // Opens the fixture's folder as it is.
    void openFolder(std::uint32_t background2 = 0xFFFFFF)
    {
        frame.mutableState().settings.backgroundColor2 = background2;
        frame.resize(1000, 700);
        frame.show();
        frame.openFolder(folder.path(), false);
        QCoreApplication::processEvents();
    }

    CPreView& strip() { return *static_cast<CPreView*>(frame.views().stripWidget); }
    CPhotoView& view() { return *static_cast<CPhotoView*>(frame.views().pictureWidget); }
    QString shown() { return view().displayPanel().path(); }
    int index() { return frame.state().currentIndex; }
    void key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&widget, key, modifiers);
    }

    OwnSettingsFolders settingsFolders;
    PictureFolder folder;
    QStringList pictures;
    app::CMainFrame frame;
};

} // namespace orvan::ui::testing
