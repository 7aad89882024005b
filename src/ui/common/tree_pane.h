#pragma once

#include <QString>

namespace orvan::ui {

// What the main frame asks of the folder tree (left column).
class TreePane {
public:
    virtual ~TreePane() = default;

    // Full path of the folder selected in the tree; empty when none.
    virtual QString selectedFolder() const = 0;
    // Builds the tree anew and selects `folder` in it (refresh, start-up).
    virtual void rebuildAndSelect(const QString& folder) = 0;
    // Selects `folder` in the tree as it stands (after the settings panel closes).
    virtual void selectFolder(const QString& folder) = 0;
    virtual void takeFocus() = 0;
    // While a long file operation runs, the tree takes no drops and opens no folder.
    virtual void setBusy(bool busy) = 0;
};

} // namespace orvan::ui
