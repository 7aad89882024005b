#pragma once

#include "ui/panels/transfer/transfer_dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace orvan::ui::testing {

// Answers the transfer panel's modal windows from a script instead of showing them, and keeps
// what was asked and shown.
class ScriptedTransferDialogs : public TransferDialogs {
public:
    upload::SettleChoice askHowToSettle() override
    {
        ++settleQuestions;
        if (whenAsked)
            whenAsked();
        if (settleAnswers.empty())
            return upload::SettleChoice::CancelEntirely; // the question's default button
        const upload::SettleChoice answer = settleAnswers.front();
        settleAnswers.pop_front();
        return answer;
    }
    void showResultPage(const QString& address) override { resultPages.append(address); }
    void tell(const QString& text) override { messages.append(text); }

    std::deque<upload::SettleChoice> settleAnswers;
    // Runs while the question is up (the worker must be gone by then).
    std::function<void()> whenAsked;
    int settleQuestions = 0;
    QStringList resultPages;
    QStringList messages;
};

} // namespace orvan::ui::testing
