/*
 * Bridges a worker thread's reports to a Qt receiver object. Plain reports become WorkerEvents
 * posted into the receiver's queue, while the dialog size, the closing page and the outcome are
 * queued as calls on the receiver's thread. Every access to the receiver goes through a shared
 * Target whose mutex guards the pointer. Either detach() or the receiver's destroyed signal clears
 * that pointer, and later reports are then dropped. The closing page blocks the worker on the
 * Target's condition variable until the queued call has run or the receiver is gone.
 */
#include "upload/qt_event_sink.h"

#include "upload/transfer_outcome.h"
#include "upload/worker_event.h"

#include <QCoreApplication>

#include <memory>

namespace orvan::upload {

QtEventSink::QtEventSink(QObject* receiver, ResultPage showResultPage, Ended ended)
    : target_(std::make_shared<Target>())
    , showResultPage_(std::move(showResultPage))
    , ended_(std::move(ended))
{
    target_->receiver = receiver;
    // Runs while the receiver is destroyed, before its posted events are dropped.
    QObject::connect(
        receiver, &QObject::destroyed, receiver,
        [target = target_] {
            const std::lock_guard lock(target->mutex);
            target->receiver = nullptr;
            target->changed.notify_all();
        },
        Qt::DirectConnection);
}

void QtEventSink::detach()
{
    const std::lock_guard lock(target_->mutex);
    target_->receiver = nullptr;
    target_->changed.notify_all();
}

void QtEventSink::post(int message, const QString& text, int number)
{
    // The lock is held across postEvent, so the destroyed handler cannot clear the receiver while
    // the event is being handed over.
    const std::lock_guard lock(target_->mutex);
    if (!target_->receiver)
        return;
    // The receiver's event queue takes ownership of the event.
    auto event = std::make_unique<WorkerEvent>(static_cast<WorkerMessage>(message), text, number);
    QCoreApplication::postEvent(target_->receiver, event.release());
}

bool QtEventSink::invoke(std::function<void()> call)
{
    const std::lock_guard lock(target_->mutex);
    // Returns false when no receiver is left or Qt refuses the queued call, so the caller knows
    // whether the call will ever run.
    return target_->receiver
        && QMetaObject::invokeMethod(target_->receiver, std::move(call), Qt::QueuedConnection);
}

void QtEventSink::logLine(const std::string& text)
{
    post(static_cast<int>(WorkerMessage::TransferPanelText), QString::fromStdString(text), 0);
}

void QtEventSink::dialogSize(int width, int height)
{
    // Queued like the messages, so the size is taken before the page that follows is shown.
    if (dialogSize_)
        invoke([take = dialogSize_, width, height] { take(width, height); });
}

void QtEventSink::showPage(const std::string& address)
{
    post(static_cast<int>(WorkerMessage::ShowProgressDialog), QString::fromStdString(address), 0);
}

void QtEventSink::currentPicture(int index)
{
    post(static_cast<int>(WorkerMessage::CurrentPicture), QString(), index);
}

void QtEventSink::finished()
{
    post(static_cast<int>(WorkerMessage::CloseProgressDialog), QString(), 0);
}

void QtEventSink::showResultPage(const std::string& address)
{
    if (!showResultPage_)
        return;
    // The flag is shared, not kept on the stack, because the wait can end when the receiver goes
    // away while the queued call still holds the flag.
    auto closed = std::make_shared<bool>(false);
    const bool queued
        = invoke([show = showResultPage_, text = QString::fromStdString(address), closed, target = target_] {
              show(text);
              // The flag is set under the same mutex the waiter uses, so the notification cannot
              // fall between the waiter's test and its wait.
              const std::lock_guard lock(target->mutex);
              *closed = true;
              target->changed.notify_all();
          });
    if (!queued)
        return;
    // The page is shown on the receiver's thread; should the receiver go away first, stop waiting.
    std::unique_lock lock(target_->mutex);
    // The predicate is checked again after each wake-up, so a spurious wake-up does not end the
    // wait.
    target_->changed.wait(lock, [&] { return *closed || !target_->receiver; });
}

void QtEventSink::ended(const TransferOutcome& outcome)
{
    // The outcome is captured by value, so the queued call has its own copy whenever it runs.
    if (ended_)
        invoke([take = ended_, outcome] { take(outcome); });
}

} // namespace orvan::upload
