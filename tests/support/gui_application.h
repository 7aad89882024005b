#pragma once

#include <QGuiApplication>

namespace orvan::test_support {

// The one GUI application of a test executable whose tests draw text (fonts need it); made by
// the first test that asks and kept until the program ends.
inline void ensureGuiApplication()
{
    if (qGuiApp)
        return;
    static int argc = 1;
    static char name[] = "orvan_tests";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
}

} // namespace orvan::test_support
