/*
 * Exposes items a widget paints itself as accessible children. Each child stands for a place index
 * and asks the source callback on every query, so its name, area and selection follow what is
 * drawn there now. DrawnItemChildren registers one interface per place on first request and
 * deletes them when it is destroyed. WidgetWithDrawnItemsAccessible numbers these drawn items
 * before the widget's real child widgets.
 */
#include "ui/common/drawn_item_accessible.h"

namespace orvan::ui {

namespace {

// One drawn place as seen by Qt accessibility; it holds no data of its own besides the owner,
// place and role.
class DrawnItemAccessible : public QAccessibleInterface {
public:
    DrawnItemAccessible(QWidget* owner, int index, QAccessible::Role role, const DrawnItemSource& source)
        : owner_(owner)
        , index_(index)
        , role_(role)
        , source_(source)
    {
    }

    // Becomes invalid once the owner is gone or the place lies past the last drawn item.
    bool isValid() const override { return item().has_value(); }
    // No QObject stands behind a drawn item, only its place in the owner.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return role_; }
    const QWidget* owner() const { return owner_; }
    int index() const { return index_; }

    QString text(QAccessible::Text kind) const override
    {
        const auto shown = item();
        // Only the Name text is given; every other kind of text is empty.
        return kind == QAccessible::Name && shown ? shown->name : QString();
    }

    QRect rect() const override
    {
        const auto shown = item();
        // The item's area is in widget coordinates; it is mapped to screen coordinates for the
        // screen reader.
        return shown ? QRect(owner_->mapToGlobal(shown->area.topLeft()), shown->area.size()) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto shown = item();
        if (!shown) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = shown->selected;
        // Only a selected item of a widget that has the keyboard focus counts as focused.
        state.focused = shown->selected && owner_->hasFocus();
        return state;
    }

private:
    // The QPointer turns null when the widget is destroyed, so the source is not asked for a dead
    // widget.
    std::optional<DrawnItem> item() const { return owner_ ? source_(index_) : std::nullopt; }

    QPointer<QWidget> owner_;
    int index_;
    QAccessible::Role role_;
    DrawnItemSource source_;
};

} // namespace

DrawnItemChildren::DrawnItemChildren(QWidget* owner, QAccessible::Role role, DrawnItemSource source)
    : owner_(owner)
    , role_(role)
    , source_(std::move(source))
{
}

DrawnItemChildren::~DrawnItemChildren()
{
    // Releases every interface registered by child(); Qt deletes the objects behind the ids.
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

int DrawnItemChildren::count() const
{
    int places = 0;
    // Asks the source from place 0 upward until the first empty place. For example, items at 0, 1
    // and 2 with nothing at 3 give 3.
    while (source_(places))
        ++places;
    return places;
}

QAccessibleInterface* DrawnItemChildren::child(int index) const
{
    if (index < 0 || !source_(index))
        return nullptr;
    // Registers the interfaces in place order so that ids_[i] always belongs to place i. For
    // example, with two ids and index 4, places 2, 3 and 4 are registered.
    while (static_cast<int>(ids_.size()) <= index) {
        const int place = static_cast<int>(ids_.size());
        ids_.push_back(QAccessible::registerAccessibleInterface(new DrawnItemAccessible(owner_, place, role_, source_)));
    }
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
}

int DrawnItemChildren::indexOf(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const DrawnItemAccessible*>(child);
    // Accepts only interfaces of this kind, for the same owner widget, whose place still holds an
    // item.
    if (!item || item->owner() != owner_ || !source_(item->index()))
        return -1;
    return item->index();
}

WidgetWithDrawnItemsAccessible::WidgetWithDrawnItemsAccessible(
    QWidget* widget, QAccessible::Role role, QAccessible::Role itemRole, DrawnItemSource source)
    : QAccessibleWidget(widget, role)
    , items_(widget, itemRole, std::move(source))
{
}

int WidgetWithDrawnItemsAccessible::childCount() const
{
    return items_.count() + QAccessibleWidget::childCount();
}

QAccessibleInterface* WidgetWithDrawnItemsAccessible::child(int index) const
{
    const int items = items_.count();
    // With 3 drawn items, index 5 asks the base class for its child 2.
    return index < items ? items_.child(index) : QAccessibleWidget::child(index - items);
}

int WidgetWithDrawnItemsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int item = items_.indexOf(child);
    if (item >= 0)
        return item;
    const int index = QAccessibleWidget::indexOfChild(child);
    // A widget child's own index is shifted past the drawn items, the reverse of child().
    return index < 0 ? -1 : items_.count() + index;
}

} // namespace orvan::ui
