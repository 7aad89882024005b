/*
 * Base class of the view's panels. Its default handlers do nothing or return false, and each panel
 * overrides what it needs. It also keeps a keyboard focus ring over at most kMaxControls widgets,
 * shared through controls_ and focused_, which clearControls resets. openFolderShowing reopens a
 * folder and shows a file in it.
 */
#include "ui/view/picture_panel.h"

#include "ui/common/frame_services.h"
#include "ui/common/strip_pane.h"
#include "ui/view/c_photo_view.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace orvan::ui {

PicturePanel::PicturePanel(CPhotoView& view, FrameServices& frame)
    : view_(view)
    , frame_(frame)
{
}

PicturePanel::~PicturePanel() = default;

void PicturePanel::showNext()
{
}

void PicturePanel::showPrevious()
{
}

void PicturePanel::show(const QString&)
{
}

void PicturePanel::activate()
{
}

void PicturePanel::deactivate()
{
}

void PicturePanel::addControl(QWidget* control)
{
    // Controls past kMaxControls are dropped without notice.
    if (static_cast<int>(controls_.size()) < kMaxControls)
        controls_.push_back(control);
}

void PicturePanel::clearControls()
{
    controls_.clear();
    // focused_ points at the first control to be added.
    focused_ = 0;
}

void PicturePanel::focusNext(bool backwards)
{
    if (controls_.empty())
        return;
    const int count = static_cast<int>(controls_.size());
    // Disabled controls cannot take the focus: they are passed over.
    for (int tries = 0; tries < count; ++tries) {
        // Wraps round both ways: with 4 controls, backwards from 0 gives (-1%4+4)%4 = 3.
        focused_ = ((backwards ? focused_ - 1 : focused_ + 1) % count + count) % count;
        QWidget* control = controls_[static_cast<std::size_t>(focused_)];
        if (control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PicturePanel::pressFocused()
{
    if (focused_ < 0 || focused_ >= static_cast<int>(controls_.size()))
        return;
    // Only buttons are pressed; for another control Enter does nothing but still counts as
    // handled.
    if (auto* button = qobject_cast<QAbstractButton*>(controls_[static_cast<std::size_t>(focused_)]))
        button->click();
}

bool PicturePanel::controlKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressFocused();
        return true;
    case Qt::Key_Tab:
        // Tab with Shift goes backwards too.
        focusNext(modifiers.testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        focusNext(true);
        return true;
    default:
        return false;
    }
}

void PicturePanel::setFocused(QWidget* control)
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    // An unlisted control leaves focused_ unchanged.
    if (found != controls_.end())
        focused_ = static_cast<int>(found - controls_.begin());
}

void PicturePanel::openFolderShowing(const QString& file)
{
    const FrameState& state = frame_.state();
    // The frame's current folder is reopened with its subfolder setting; only when there is none
    // is the file's own folder used.
    const QString folder = state.folderPath.isEmpty() ? QFileInfo(file).absolutePath() : state.folderPath;
    frame_.openFolder(folder, state.includeSubfolders);
    const qsizetype index = frame_.state().pictures.indexOf(file);
    // A file missing from the reopened list is not shown.
    if (index < 0)
        return;
    frame_.showPictureAt(static_cast<int>(index));
    if (StripPane* strip = view_.strip())
        strip->redraw();
}

void PicturePanel::saveTransformed()
{
}

void PicturePanel::rotateRight()
{
}

void PicturePanel::rotateLeft()
{
}

// The false returns in these defaults tell the view the panel did not handle the event.
bool PicturePanel::setCursor(QWidget*, int, int)
{
    return false;
}

void PicturePanel::leftButtonDown(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

bool PicturePanel::keyDown(int, Qt::KeyboardModifiers)
{
    return false;
}

void PicturePanel::reserved()
{
}

void PicturePanel::mouseMove(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void PicturePanel::leftButtonUp(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void PicturePanel::leftDoubleClick(Qt::KeyboardModifiers, int, int)
{
}

void PicturePanel::rightButtonDown(Qt::KeyboardModifiers, int, int)
{
}

bool PicturePanel::eraseBackground(QPainter&, const QRect&)
{
    return false;
}

void PicturePanel::apply()
{
}

bool PicturePanel::command(int)
{
    return false;
}

void PicturePanel::hidePopups()
{
}

std::vector<DrawnItem> PicturePanel::drawnItems() const
{
    return {};
}

void PicturePanel::workerMessage(int, const QString&, int)
{
}

} // namespace orvan::ui
