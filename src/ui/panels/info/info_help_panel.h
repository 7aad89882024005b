#pragma once

#include "ui/controls/control_ptr.h"
#include "ui/panels/info/info_menu.h"
#include "ui/view/picture_panel.h"

#include <array>

namespace orvan::ui {

class LinkLabel;

// The panel of view mode 5 (F1): a menu of five items at the left and the page of the selected
// item beside it. Pointing at "Orvan", "Hilfe", "Info" or "Steuerung" shows its page at once; the
// "Orvan" page has the program's picture and link labels to its web site and to the photo
// service's registration; the arrow keys Up and Down go through the items the same way. Clicking
// "Zurück", Enter and Esc go back to the mode before. The selected item stays for the next visit,
// unless the visit ended with "Zurück".
class InfoHelpPanel : public PicturePanel {
public:
    static constexpr int kFirstLabelCommand = 40196;
    static constexpr int kLabelCount = 3;

    InfoHelpPanel(CPhotoView& view, FrameServices& frame);
    ~InfoHelpPanel() override;

    void activate() override;
    void show(const QString& path) override;
    void deactivate() override;
    bool setCursor(QWidget* under, int x, int y) override;
    void leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void mouseMove(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;
    // The five menu items, the selected one marked.
    std::vector<DrawnItem> drawnItems() const override;

    // Writes a page text with its tags at (x, y) into the view.
    void drawMarkedText(int x, int y, const QString& text);

    int selectedItem() const { return selected_; }
    int pageDrawn() const { return pageDrawn_; }
    const InfoMenu& menu() const { return menu_; }

private:
    void layOutMenu();
    // Writes the items, `highlighted` (0 for none) in the highlight colour, and frames the selected one.
    void drawMenu(int highlighted);
    void drawPage(int page);
    void drawOrvanPage();
    void placeLabels(bool onPage);
    // Selects an item as pointing at it does: its page (but "Zurück" keeps the page) and its frame.
    void select(int item);
    void tabToLinks(bool backwards);
    void leave();

    InfoMenu menu_;
    int selected_ = 1;
    int pageDrawn_ = 0;
    std::array<ControlPtr<LinkLabel>, kLabelCount> labels_;
};

} // namespace orvan::ui
