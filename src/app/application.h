#pragma once

#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace orvan::app {

class CMainFrame;
class CSplashWnd;

// The application object: runs start-up in its fixed order and owns the main frame and the
// splash picture for the run.
class COrvanApp {
public:
    COrvanApp();
    ~COrvanApp();
    COrvanApp(const COrvanApp&) = delete;
    COrvanApp& operator=(const COrvanApp&) = delete;

    // `arguments` without the program name. False: the program ends at once.
    bool initInstance(const QStringList& arguments);

    // The program needs a primary screen of at least 640 x 480 pixels.
    static bool screenLargeEnough(const QSize& screen);

    CMainFrame* frame() const { return frame_.get(); }
    // Asks whether Orvan becomes the default program for JPEG files. Without one set, the user is
    // asked in a message box, and only when the program runs on a screen a user sees.
    void setDefaultProgramQuestion(std::function<bool(QWidget* parent)> question)
    {
        defaultProgramQuestion_ = std::move(question);
    }
    // Whether this start showed the splash picture (for tests).
    bool splashShown() const { return splashShown_; }

private:
    void showSplash();
    void hideSplash();
    void openStartFolder(const QString& folder);

    std::unique_ptr<CSplashWnd> splash_;
    bool splashShown_ = false;
    std::unique_ptr<CMainFrame> frame_;
    std::function<bool(QWidget* parent)> defaultProgramQuestion_;
};

} // namespace orvan::app
