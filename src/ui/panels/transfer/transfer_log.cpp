/*
 * Keeps a transfer session's whole log in text_ and rewrites the read-only, unwrapped widget for
 * every line, scrolled to the end.
 */
#include "ui/panels/transfer/transfer_log.h"

#include <QScrollBar>

namespace orvan::ui {

TransferLog::TransferLog(PanelControlHost& host, const QString& name, QWidget* parent)
    : PanelControl(host, 0, name, parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TransferLog::setLog(const QString& firstLine)
{
    text_.clear();
    appendLine(firstLine);
}

void TransferLog::appendLine(const QString& line)
{
    // The session's texts may end with their own line break; the log shows one line each.
    QString cleaned = line;
    // For example "sent\r\n" becomes "sent" and is stored as "sent\n"; only one trailing line
    // break is removed, so a text ending in "\n\n" still leaves an empty line.
    cleaned.remove(QLatin1Char('\r'));
    if (cleaned.endsWith(QLatin1Char('\n')))
        cleaned.chop(1);
    text_ += cleaned + QLatin1Char('\n');
    // Updates are off while the whole text is replaced and scrolled, so the log does not show its
    // top before jumping down.
    setUpdatesEnabled(false);
    setPlainText(text_);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    setUpdatesEnabled(true);
    viewport()->update();
}

bool TransferLog::offersToPanel(int key) const
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
}

} // namespace orvan::ui
