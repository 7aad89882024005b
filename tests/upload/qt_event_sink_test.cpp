/*
 * Checks QtEventSink, which a worker thread calls and which turns those calls into WorkerEvents
 * posted to a receiving QObject, or into callbacks run on the receiver's thread. A Receiver
 * records each event's type offset, text and number, while processUntil pumps the main thread's
 * events as the worker runs. The second test destroys the receiver while the worker sits in the
 * blocking showResultPage call. It expects the worker to finish and the callback never to run.
 */
#include "upload/qt_event_sink.h"

#include "upload/transfer_outcome.h"
#include "upload/worker_event.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace orvan::upload;

namespace {

QCoreApplication& application()
{
    // argc and argv are static because QCoreApplication keeps references to them for its whole
    // lifetime; the application is built once and shared by all tests.
    static int argc = 1;
    static char name[] = "orvan_upload_qt_tests";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// Keeps the worker events it receives, in order.
class Receiver : public QObject {
public:
    struct Received {
        int type;
        QString text;
        int number;
    };
    std::vector<Received> received;

protected:
    bool event(QEvent* event) override
    {
        // Ordinary Qt events go to the base class; any event in the user range is taken to be a
        // WorkerEvent.
        if (event->type() < QEvent::User)
            return QObject::event(event);
        const auto* worker = static_cast<WorkerEvent*>(event);
        received.push_back({ event->type() - QEvent::User, worker->text(), worker->number() });
        return true;
    }
};

void processUntil(const std::function<bool()>& done)
{
    // At most 2000 rounds, each with up to 5 ms of events plus 1 ms of sleep, so a callback that
    // never comes ends the wait after a few seconds instead of hanging.
    for (int i = 0; i < 2000 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

TEST(QtEventSink, ReportsArriveAsWorkerEventsOnTheWindowThread)
{
    application();
    Receiver receiver;
    QThread* shownOn = nullptr;
    QThread* endedOn = nullptr;
    QString shownAddress;
    std::vector<std::string> unsent;
    QtEventSink sink(
        &receiver,
        [&](const QString& address) {
            shownOn = QThread::currentThread();
            shownAddress = address;
        },
        [&](const TransferOutcome& outcome) {
            endedOn = QThread::currentThread();
            unsent = outcome.unsent;
        });

    std::thread worker([&sink] {
        sink.logLine("Übertragen von \"a.jpg\"");
        sink.showPage("http://web/start");
        sink.currentPicture(3);
        sink.showResultPage("http://web/ende");
        sink.finished();
        TransferOutcome outcome;
        outcome.unsent = { "/b.jpg" };
        sink.ended(outcome);
    });
    processUntil([&] { return endedOn != nullptr; });
    worker.join();

    // Six calls produce only four events, because showResultPage and ended arrive through the two
    // callbacks instead.
    ASSERT_EQ(receiver.received.size(), 4u);
    const std::pair<int, QString> expected[] = {
        { 0x8006, QStringLiteral("Übertragen von \"a.jpg\"") },
        { 0x8004, QStringLiteral("http://web/start") },
        { 0x800A, QString() },
        { 0x8005, QString() },
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(receiver.received[i].type, expected[i].first);
        EXPECT_EQ(receiver.received[i].text, expected[i].second);
    }
    EXPECT_EQ(receiver.received[2].number, 3);
    // Both callbacks ran on the test thread, not on the worker thread.
    EXPECT_EQ(shownOn, QThread::currentThread());
    EXPECT_EQ(shownAddress, QStringLiteral("http://web/ende"));
    EXPECT_EQ(endedOn, QThread::currentThread());
    EXPECT_EQ(unsent, std::vector<std::string> { "/b.jpg" });
}

TEST(QtEventSink, WorkerOutlivingTheReceiverIsNotBlockedOrCrashed)
{
    application();
    auto receiver = std::make_unique<Receiver>();
    bool shown = false;
    QtEventSink sink(
        receiver.get(), [&shown](const QString&) { shown = true; }, nullptr);
    // Set just before the blocking call; the extra 20 ms below lets that call be under way when
    // the receiver goes.
    std::atomic<bool> waiting { false };
    std::thread worker([&] {
        waiting = true;
        sink.showResultPage("http://web/ende"); // waits for the window
        sink.logLine("zu spät");
        sink.finished();
    });
    while (!waiting)
        QThread::msleep(1);
    QThread::msleep(20);
    receiver.reset(); // the window goes away with the page still queued
    // Returns only if the worker was released after the receiver went away.
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

} // namespace
