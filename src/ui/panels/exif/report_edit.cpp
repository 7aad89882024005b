#include "ui/panels/exif/report_edit.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace orvan::ui {

namespace {

constexpr int kFaceText = 32811;
constexpr int kPixelHeight = 14;

// The report's columns line up only in a fixed-pitch face; the named one is rarely installed, so
// the system's fixed font stands in for it.
QFont reportFont()
{
    QFont font(textOf(kFaceText));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(kPixelHeight);
    font.setWeight(QFont::Normal);
    if (QFontInfo(font).fixedPitch())
        return font;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(kPixelHeight);
    return fixed;
}

} // namespace

ReportEdit::ReportEdit(PanelControlHost& host, int command, const QString& name, QWidget* parent)
    : PanelControl(host, command, name, parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(reportFont());
}

void ReportEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace orvan::ui
