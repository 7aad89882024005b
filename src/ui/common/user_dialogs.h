#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <optional>

namespace orvan::ui {

// The modal questions, messages and choosers of the folder tree, the file operations and the
// panels. The program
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
    // The colour chooser, fully opened, starting at `initial`; `initial` again when cancelled.
    virtual QColor chooseColour(QColor initial) = 0;
    // The file-open dialog for a picture editor (programs, or all files), starting in `folder`;
    // the chosen file's full path, nothing when cancelled.
    virtual std::optional<QString> chooseProgram(const QString& folder) = 0;
};

} // namespace orvan::ui
