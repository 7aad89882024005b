/*
 * Stands in for the modal questions during tests: each question records what it was asked, then
 * takes the next scripted answer from the front of its queue. An empty queue gives a fixed answer
 * of no, no name, the initial colour or no program, so a test only scripts the answers it cares
 * about and reads the recorded lists afterwards.
 */
#pragma once

#include "ui/common/user_dialogs.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <deque>
#include <optional>

namespace orvan::ui::testing {

// Answers the modal questions from a script instead of showing boxes, and keeps what was said.
class ScriptedDialogs : public UserDialogs {
public:
    // The question is recorded even when no answer is scripted.
    bool askYesNo(const QString& text) override
    {
        questions.append(text);
        if (yesNo.empty())
            return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    void tell(const QString& text) override { messages.append(text); }
    // The prompt and position are ignored; a queued empty optional stands for a cancelled name
    // dialog.
    std::optional<QString> askName(const QString& title, const QString&, QPoint) override
    {
        nameTitles.append(title);
        if (names.empty())
            return std::nullopt;
        std::optional<QString> answer = names.front();
        names.pop_front();
        return answer;
    }

    QColor chooseColour(QColor initial) override
    {
        colourInitials.append(initial);
        // Handing back the initial colour leaves the caller's colour unchanged.
        if (colours.empty())
            return initial;
        const QColor answer = colours.front();
        colours.pop_front();
        return answer;
    }
    // The folder asked about is recorded whether or not a program is scripted.
    std::optional<QString> chooseProgram(const QString& folder) override
    {
        programFolders.append(folder);
        if (programs.empty())
            return std::nullopt;
        std::optional<QString> answer = programs.front();
        programs.pop_front();
        return answer;
    }

    std::deque<bool> yesNo;
    std::deque<std::optional<QString>> names;
    QStringList questions;
    QStringList messages;
    QStringList nameTitles;
    // Colours to choose, in order; none left: the chooser is cancelled.
    std::deque<QColor> colours;
    QList<QColor> colourInitials;
    std::deque<std::optional<QString>> programs;
    QStringList programFolders;
};

} // namespace orvan::ui::testing
