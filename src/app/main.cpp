/*
 * Starts the application. It begins decoding the first picture from the arguments, installs the
 * German Qt texts and the tooltip style, lets COrvanApp set up from the arguments and runs the
 * event loop.
 */
#include "app/application.h"
#include "app/main_frame.h"
#include "app/qt_german_texts.h"
#include "app/startup_picture.h"
#include "app/termination_signal.h"
#include "app/tool_tips.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvan-up 1.1"));
    // First, so the picture decodes while the window is being built.
    orvan::app::startDecodingFirstPicture(QApplication::arguments().mid(1));
    orvan::app::installQtGermanTexts(app);
    QApplication::setStyle(new orvan::app::ToolTipStyle); // the application owns it
    orvan::app::useToolTipColours();
    orvan::app::COrvanApp orvan;
    // A failed set-up ends the program with exit code 0.
    if (!orvan.initInstance(QApplication::arguments().mid(1)))
        return 0;
    orvan::app::TerminationSignal termination;
    // Closing through QWidget::close sends the window a close event, which the frame may still
    // refuse.
    QObject::connect(&termination, &orvan::app::TerminationSignal::requested, orvan.frame(), &QWidget::close);
    return QApplication::exec();
}
