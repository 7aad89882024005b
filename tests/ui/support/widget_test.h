#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace orvan::ui::testing {

// Base of tests that make widgets: a QApplication (offscreen in the tests) for the suite, gone
// again before the program's static objects are torn down.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            s_app = std::make_unique<QApplication>(s_argc, s_argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "ui_test";
    static inline char* s_argv[] = { s_name, nullptr };
    static inline std::unique_ptr<QApplication> s_app;
};

} // namespace orvan::ui::testing

// Readable failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
