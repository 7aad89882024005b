#include "ui/placeholder_view.h"

#include "ui/frame_services.h"

#include <QKeyEvent>
#include <QPainter>

namespace orvan::ui {

PlaceholderView::PlaceholderView(FrameServices& frame, QString place, QWidget* parent)
    : QWidget(parent)
    , frame_(frame)
    , place_(std::move(place))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);
}

QString PlaceholderView::selectedFolder() const
{
    return selectedFolder_;
}

void PlaceholderView::rebuildAndSelect(const QString& folder)
{
    selectedFolder_ = folder;
    update();
}

void PlaceholderView::setMode(int mode)
{
    mode_ = mode;
    update();
}

void PlaceholderView::step(int delta)
{
    FrameState& state = frame_.mutableState();
    const int count = state.count();
    if (count == 0)
        return;
    state.currentIndex = ((state.currentIndex + delta) % count + count) % count;
    update();
}

void PlaceholderView::selectNext()
{
    step(1);
}

void PlaceholderView::selectPrevious()
{
    step(-1);
}

void PlaceholderView::selectFirst()
{
    if (frame_.state().hasPictures())
        frame_.mutableState().currentIndex = 0;
    update();
}

void PlaceholderView::activatePanel(int mode)
{
    mode_ = mode;
    update();
}

void PlaceholderView::showPicture(const QString& path, bool)
{
    shownPath_ = path;
    update();
}

QString PlaceholderView::caption() const
{
    const FrameState& state = frame_.state();
    QString text = place_ + QStringLiteral("  (Modus %1)").arg(mode_);
    if (!selectedFolder_.isEmpty())
        text += QLatin1Char('\n') + selectedFolder_;
    if (!shownPath_.isEmpty())
        text += QStringLiteral("\n%1/%2  %3").arg(state.currentIndex + 1).arg(state.count()).arg(shownPath_);
    return text;
}

void PlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(
        rect().adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
}

void PlaceholderView::keyPressEvent(QKeyEvent* event)
{
    frame_.keyDown(event->key(), event->modifiers());
}

} // namespace orvan::ui
