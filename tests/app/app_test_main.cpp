#include <QApplication>

#include <gtest/gtest.h>

// The window tests need one application object that lives exactly as long as the tests do; a
// static one would be torn down after Qt's own globals. Without a platform given (as when the
// build lists the tests) the window runs off screen.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
