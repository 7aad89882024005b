/*
 * Draws a plain bordered area whose caption names which of the three places it fills (folder tree,
 * heading strip or picture view), the view mode it was last given, the folder it was told to
 * select and the picture it was told to show. One widget serves all three pane interfaces, and
 * most of their calls only store a value and repaint. Only the selection moves change shared
 * state: they step the frame's current index with wrap-around. Key presses go straight to the
 * frame.
 */
#include "ui/placeholder_view.h"

#include "ui/frame_services.h"

#include <QKeyEvent>
#include <QPainter>

namespace orvan::ui {

namespace {

// Picture, and any value the switch does not match, falls through to the return after the switch.
QString placeName(PlaceholderView::Place place)
{
    switch (place) {
    case PlaceholderView::Place::Tree:
        return QStringLiteral("Ordneransicht");
    case PlaceholderView::Place::Strip:
        return QStringLiteral("Vorschau");
    case PlaceholderView::Place::Picture:
        break;
    }
    return QStringLiteral("Bildansicht");
}

} // namespace

PlaceholderView::PlaceholderView(FrameServices& frame, Place place, QWidget* parent)
    : QWidget(parent)
    , frame_(frame)
    , place_(place)
{
    // Strong focus lets the area take focus by tab or click, so keyPressEvent receives keys and
    // can hand them to the frame.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);
}

PlaceholderView::~PlaceholderView()
{
    // Writes the frame state's folder path, not selectedFolder_, so the frame must still be whole
    // when this view is destroyed.
    if (place_ == Place::Tree)
        frame_.settingsStore().writeString(QStringLiteral("LastUsedFolder"), frame_.state().folderPath);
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
    // With no pictures the index is left alone and nothing is repainted; this also keeps the
    // modulo below from dividing by zero.
    if (count == 0)
        return;
    // Adding count before the second modulo keeps negative steps in range: with 5 pictures, index
    // 0 and delta -1 gives (-1 + 5) % 5 = 4, and index 4 with delta 1 gives (0 + 5) % 5 = 0.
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
    // The index is only reset when there are pictures, but the area repaints either way.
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
    // The first line is always the place and mode, for example "Vorschau  (Modus 3)". The folder
    // and the picture lines are added only when they are set; the picture line counts from one, so
    // index 2 of 7 reads "3/7".
    QString text = placeName(place_) + QStringLiteral("  (Modus %1)").arg(mode_);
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
    // The border rectangle is shrunk by one pixel so that its right and bottom edges fall inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(
        rect().adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
}

void PlaceholderView::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the frame, and the base handler is never called, so no key is handled or
    // propagated by the widget itself.
    frame_.keyDown(event->key(), event->modifiers());
}

} // namespace orvan::ui
