#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvan::app {

// Turns SIGTERM and SIGINT (session end, Ctrl+C in a terminal) into a Qt signal on the GUI
// thread, so the program closes its window the ordinary way and saves its settings instead of
// dying with them unsaved. One instance per process, owned by main().
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    TerminationSignal();
    ~TerminationSignal() override;

signals:
    void requested();

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace orvan::app
