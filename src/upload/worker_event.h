#pragma once

#include "upload/worker_messages.h"

#include <QEvent>
#include <QString>

namespace orvan::upload {

// A worker's message as a Qt event posted to the main frame. The receiver's event queue owns it;
// the text travels by value, so nothing is shared with the worker after posting.
class WorkerEvent : public QEvent {
public:
    static QEvent::Type typeOf(WorkerMessage message)
    {
        return static_cast<QEvent::Type>(QEvent::User + static_cast<int>(message));
    }

    WorkerEvent(WorkerMessage message, QString text, int number = 0)
        : QEvent(typeOf(message))
        , message_(message)
        , text_(std::move(text))
        , number_(number)
    {
    }

    WorkerMessage message() const { return message_; }
    const QString& text() const { return text_; }
    int number() const { return number_; }

private:
    WorkerMessage message_;
    QString text_;
    int number_;
};

} // namespace orvan::upload
