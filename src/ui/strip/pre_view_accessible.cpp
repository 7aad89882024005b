#include "ui/strip/pre_view_accessible.h"

#include "ui/common/frame_state.h"
#include "ui/common/ui_text.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_strip_page.h"

#include <QFileInfo>
#include <QPointer>

namespace orvan::ui {

namespace {

constexpr int kStripName = 34000;
constexpr int kStripDescription = 34001;

// One frame of the film strip as a list item. It stands for a slot, not a picture: when the film
// moves, the item of a slot names the picture that now stands in it.
class FilmFrameAccessible : public QAccessibleInterface {
public:
    FilmFrameAccessible(CPreView* strip, int slot)
        : strip_(strip)
        , slot_(slot)
    {
    }

    bool isValid() const override { return strip_ && picture() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    int slot() const { return slot_; }

    QString text(QAccessible::Text kind) const override
    {
        const int index = picture();
        if (kind != QAccessible::Name || index < 0)
            return {};
        return QFileInfo(strip_->frameState().pictures.at(index)).fileName();
    }

    QRect rect() const override
    {
        if (!strip_)
            return {};
        const QRect frame = strip_->filmStrip().frameRect(slot_);
        return QRect(strip_->mapToGlobal(frame.topLeft()), frame.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        const int index = picture();
        if (index < 0) {
            state.invalid = true;
            return state;
        }
        state.selected = index == strip_->frameState().currentIndex;
        state.focusable = true;
        state.focused = state.selected && strip_->hasFocus();
        return state;
    }

private:
    int picture() const
    {
        if (!strip_ || strip_->currentPage() != &strip_->filmStrip() || slot_ >= strip_->filmStrip().shownFrames())
            return -1;
        const int index = strip_->filmStrip().pictureInFrame(slot_);
        return index >= 0 && index < strip_->frameState().count() ? index : -1;
    }

    QPointer<CPreView> strip_;
    int slot_;
};

} // namespace

PreViewAccessible::PreViewAccessible(CPreView* strip)
    : QAccessibleWidget(strip, QAccessible::List)
{
}

PreViewAccessible::~PreViewAccessible()
{
    for (const QAccessible::Id id : frames_)
        QAccessible::deleteAccessibleInterface(id);
}

CPreView& PreViewAccessible::strip() const
{
    return *static_cast<CPreView*>(widget());
}

int PreViewAccessible::frameCount() const
{
    return strip().currentPage() == &strip().filmStrip() ? strip().filmStrip().shownFrames() : 0;
}

QString PreViewAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return uiText(kStripName);
    case QAccessible::Description:
        return uiText(kStripDescription);
    default:
        return QAccessibleWidget::text(kind);
    }
}

int PreViewAccessible::childCount() const
{
    return frameCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* PreViewAccessible::child(int index) const
{
    const int frames = frameCount();
    if (index < 0)
        return nullptr;
    if (index >= frames)
        return QAccessibleWidget::child(index - frames);
    while (static_cast<int>(frames_.size()) <= index) {
        auto* frame = new FilmFrameAccessible(&strip(), static_cast<int>(frames_.size()));
        frames_.push_back(QAccessible::registerAccessibleInterface(frame));
    }
    return QAccessible::accessibleInterface(frames_[static_cast<std::size_t>(index)]);
}

int PreViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* frame = dynamic_cast<const FilmFrameAccessible*>(child))
        return frame->slot() < frameCount() ? frame->slot() : -1;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : frameCount() + index;
}

QAccessibleInterface* PreViewAccessible::create(QObject* object)
{
    auto* strip = qobject_cast<CPreView*>(object);
    return strip ? new PreViewAccessible(strip) : nullptr;
}

} // namespace orvan::ui
