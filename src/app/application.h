#pragma once

#include <QStringList>

#include <memory>

namespace orvan::app {

class CMainFrame;

// The application object: runs start-up in its fixed order and owns the main frame for the run.
class COrvanApp {
public:
    COrvanApp();
    ~COrvanApp();
    COrvanApp(const COrvanApp&) = delete;
    COrvanApp& operator=(const COrvanApp&) = delete;

    // `arguments` without the program name. False: the program ends at once.
    bool initInstance(const QStringList& arguments);

    CMainFrame* frame() const { return frame_.get(); }

private:
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace orvan::app
