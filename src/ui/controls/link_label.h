#pragma once

#include "ui/controls/link_text.h"
#include "ui/controls/panel_control.h"

#include <QFont>
#include <QWidget>

namespace orvan::ui {

// One line of text with a link in it, on a panel: the link is underlined in dark blue (the
// highlight colour while the pointer is over it, with the hand cursor), and a click on the label
// opens the link's address in the desktop's browser. Space opens it too when the label has the
// keyboard focus; Tab, Enter and Esc go to the panel first. Its accessible name is its text.
class LinkLabel : public PanelControl<QWidget> {
public:
    static constexpr int kHandCursor = 174;

    LinkLabel(PanelControlHost& host, int command, QWidget* parent);

    // The font of the text; the link is written in an underlined copy of it.
    void setTextFont(const QFont& font);
    // Appends the parts of `text` (prefix, link written as an HTML anchor, suffix).
    void setText(const QString& text);
    // The link's address, for a panel that makes a relative one absolute.
    void setAddress(const QString& address);

    const LinkText& parts() const { return parts_; }
    bool hovered() const { return hover_; }
    // The width of the whole text and the height of a line in the label's font.
    QSize textSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHover(bool hover);
    void open();
    int linkStart() const;
    int linkEnd() const;

    LinkText parts_;
    QFont font_;
    QFont linkFont_;
    bool hover_ = false;
};

} // namespace orvan::ui
