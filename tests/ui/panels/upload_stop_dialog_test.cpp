/*
 * Checks the modal dialog asked when an upload is stopped: which answer each key or button gives,
 * and the German texts, button labels and default button it shows. A posted call answers the
 * dialog from inside its own event loop.
 */
#include "ui/panels/transfer/upload_stop_dialog.h"
#include "ui/support/widget_test.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using orvan::ui::UploadStopDialog;

// WidgetTest supplies whatever widget tests need; the fixture adds nothing of its own.
class UploadStopDialogTest : public orvan::ui::testing::WidgetTest { };

TEST_F(UploadStopDialogTest, CancellingEntirelyIsTheDefaultAndResumingLaterTheOtherAnswer)
{
    struct Case {
        const char* name;
        std::function<void(UploadStopDialog&)> answer;
        bool resumeLater;
    };
    // Enter takes the default button and Esc rejects the dialog; both must come out as cancelling
    // entirely, so resumeLater is true only after the resume-later button.
    const Case cases[] = {
        { "Enter", [](UploadStopDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, false },
        { "Esc", [](UploadStopDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false },
        { "GANZ ABBRECHEN", [](UploadStopDialog& d) { d.cancelEntirelyButton().click(); }, false },
        { "SPÄTER WEITERFÜHREN", [](UploadStopDialog& d) { d.resumeLaterButton().click(); }, true },
    };
    for (const Case& c : cases) {
        // A new dialog per case, so no case sees an earlier answer.
        UploadStopDialog dialog(nullptr);
        // exec blocks until the dialog closes, so the answer is posted with a zero delay and runs
        // once the dialog's event loop has started.
        QTimer::singleShot(0, &dialog, [&] { c.answer(dialog); });
        dialog.exec();
        EXPECT_EQ(dialog.resumeLater(), c.resumeLater) << c.name;
    }
}

TEST_F(UploadStopDialogTest, SaysWhatEachAnswerDoes)
{
    UploadStopDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upload abbrechen"));
    // The ampersand marks the letter that becomes the keyboard shortcut, as Qt does with button
    // texts.
    EXPECT_EQ(dialog.cancelEntirelyButton().text(), QStringLiteral("GANZ &ABBRECHEN"));
    EXPECT_EQ(dialog.resumeLaterButton().text(), QString::fromUtf8("SPÄTER &WEITERFÜHREN"));
    EXPECT_TRUE(dialog.cancelEntirelyButton().isDefault());
    // The label texts are joined with a separator and searched, so an expected text may be a whole
    // label or part of one, whatever order the labels come in.
    QString texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('|');
    for (const char* expected : { "Möchten Sie den Upload-Prozess ganz abbrechen oder später weiterführen?",
             "Ganz abbrechen: ", "Später weiterführen:",
             "Ihr Upload-Verzeichnis in Orvan-Up wird geleert. Die bereits übertragenen Fotos können Sie Online "
             "über \"Album/Eigenschaften/Löschen\" löschen.",
             "Ihr Upload-Verzeichnis in Orvan-Up bleibt bestehen. Wenn Sie den Prozess erneut starten, werden die "
             "restlichen Bilder in das gleiche Album gestellt wie die bereits hochgeladenen Bilder." })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
