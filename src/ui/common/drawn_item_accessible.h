#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace orvan::ui {

// A part a widget draws itself that a screen reader should know: a frame of the film strip, a
// menu item of a panel.
struct DrawnItem {
    QString name;
    // Where it stands in the widget.
    QRect area;
    bool selected = false;
};

// What stands at place `index` of a widget's drawn items now; nothing past the last.
using DrawnItemSource = std::function<std::optional<DrawnItem>(int index)>;

// The accessible children a widget's interface makes of its drawn items. Each stands for a place,
// not for what is drawn there: it asks the source each time, so a moved film names the picture
// that now stands in a frame. The children are registered with Qt once per place and released
// with this object.
class DrawnItemChildren {
public:
    DrawnItemChildren(QWidget* owner, QAccessible::Role role, DrawnItemSource source);
    ~DrawnItemChildren();
    DrawnItemChildren(const DrawnItemChildren&) = delete;
    DrawnItemChildren& operator=(const DrawnItemChildren&) = delete;

    // How many places hold an item now.
    int count() const;
    QAccessibleInterface* child(int index) const;
    // The place of `child` if it is one of these items, else -1.
    int indexOf(const QAccessibleInterface* child) const;

private:
    QPointer<QWidget> owner_;
    QAccessible::Role role_;
    DrawnItemSource source_;
    mutable std::vector<QAccessible::Id> ids_;
};

// The interface of a widget that draws items itself: its children are the drawn items first, then
// its own child widgets.
class WidgetWithDrawnItemsAccessible : public QAccessibleWidget {
public:
    WidgetWithDrawnItemsAccessible(
        QWidget* widget, QAccessible::Role role, QAccessible::Role itemRole, DrawnItemSource source);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    DrawnItemChildren items_;
};

} // namespace orvan::ui
