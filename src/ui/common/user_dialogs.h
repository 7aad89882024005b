#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace orvan::ui {

// The modal questions and messages of the folder tree and the file operations. The program
// shows real message boxes (BoxDialogs); tests answer them without a blocking box.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // A message with an OK button.
    virtual void tell(const QString& text) = 0;
    // The small name dialog (an edit field, OK and Cancel) at `at` (global position);
    // nothing when cancelled.
    virtual std::optional<QString> askName(const QString& title, const QString& label, QPoint at) = 0;
};

} // namespace orvan::ui
