#include "app/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvan-up 1.1"));
    orvan::app::COrvanApp orvan;
    if (!orvan.initInstance(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
