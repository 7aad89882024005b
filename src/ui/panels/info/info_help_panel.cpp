/*
 * Draws the information panel onto the view's surface: a menu column placed by InfoMenu, a
 * vertical rule, and beside it the page of the selected item, with the LinkLabel controls shown
 * only on page 1. activate recreates the labels and erases the surface, show lays out the menu and
 * then draws the rule, the page and the menu, and pointer moves and the Up and Down keys both go
 * through select. pageDrawn_ records which page is on the surface, so drawPage erases only when
 * the page changes. layOutMenu has to run before anything reads the menu's rectangles or contentX,
 * and show calls it first.
 */
#include "ui/panels/info/info_help_panel.h"

#include "resources/artwork.h"
#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/controls/link_label.h"
#include "ui/panels/info/marked_text_painter.h"
#include "ui/view/c_photo_view.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kInformationCommand = 40004;
constexpr int kHandCursor = 174;
constexpr int kPicture = 268;
// Indexed by item number minus one; the first entry is never read, because itemText answers item 1
// with a literal.
constexpr int kItemTexts[InfoMenu::kItems] = { 0, 32782, 32785, 32790, 32786 };
// One text per label, in the order of kFirstLabelCommand + k; a 0 entry leaves that label's text
// unset.
constexpr int kLabelTexts[InfoHelpPanel::kLabelCount] = { 33105, 33104, 0 };
constexpr int kHelpTexts[] = { 32779, 32780 };
constexpr int kInfoTexts[] = { 32781, 32837 };
constexpr int kKeysText = 32843;
constexpr int kPageTop = 15;

const QColor kMenuColour = colourOf(0x800000);
const QColor kHighlightColour = colourOf(0xFF8000);

// `number` runs from 1 to InfoMenu::kItems, the numbering InfoMenu uses.
QString itemText(int number)
{
    // The first item is the product's own name.
    return number == 1 ? QStringLiteral("Orvan") : textOf(kItemTexts[number - 1]);
}

QFont menuFont()
{
    return faceFont(22);
}

// A one-pixel frame just inside the rectangle.
void drawFrame(QPainter& painter, const QRect& frame, const QColor& colour)
{
    // QRect::bottom() and right() are top + height − 1 and left + width − 1, so these four fills
    // cover the rectangle's outermost rows and columns.
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), colour);
    painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), colour);
    painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), colour);
}

// The texts are joined with no separator, so the last line of one text runs straight into the
// first line of the next.
QString joinedTexts(std::initializer_list<int> ids)
{
    QString text;
    for (const int id : ids)
        text += textOf(id);
    return text;
}

} // namespace

InfoHelpPanel::InfoHelpPanel(CPhotoView& view, FrameServices& frame)
    : PicturePanel(view, frame)
{
}

InfoHelpPanel::~InfoHelpPanel() = default;

void InfoHelpPanel::activate()
{
    // A visit that ended with "Zurück" starts the next one at item 1; any other item is kept.
    if (selected_ == InfoMenu::kBack)
        selected_ = 1;
    // No page counts as drawn, so the first drawPage after activation erases the content area.
    pageDrawn_ = 0;
    QPainter painter(&view_.surface());
    eraseBackground(painter, view_.surface().rect());
    for (int k = 0; k < kLabelCount; ++k) {
        auto& label = labels_.at(static_cast<std::size_t>(k));
        // The labels are made anew on every activation and freed in deactivate; their commands are
        // 40196, 40197 and 40198.
        label = makeControl<LinkLabel>(view_, kFirstLabelCommand + k, &view_);
        label->setObjectName(QStringLiteral("infoLink%1").arg(k + 1));
        label->setTextFont(faceFont(16));
        if (kLabelTexts[k] != 0)
            label->setText(textOf(kLabelTexts[k]));
        // A page of the photo service is given by its path on the service's web server.
        if (label->parts().address.startsWith(QLatin1Char('/')))
            label->setAddress(frame_.serviceWebAddress(label->parts().address));
    }
    // Every label starts hidden at zero size; only drawOrvanPage places and shows them.
    placeLabels(false);
    view_.update();
}

void InfoHelpPanel::deactivate()
{
    for (auto& label : labels_)
        label.reset();
    clearControls();
    pageDrawn_ = 0;
    QPainter painter(&view_.surface());
    // On leaving, the surface is filled white instead of the picture background.
    painter.fillRect(view_.surface().rect(), Qt::white);
    view_.update();
}

void InfoHelpPanel::show(const QString&)
{
    layOutMenu();
    {
        QPainter painter(&view_.surface());
        // The rule stands 10 pixels left of where the pages start and runs from y 5 to 8 pixels
        // above the bottom.
        const int lineX = menu_.contentX() - 10;
        painter.setPen(Qt::black);
        painter.drawLine(lineX, 5, lineX, view_.height() - 8);
    }
    // "Zurück" has no page of its own: the page drawn last stays.
    drawPage(selected_ == InfoMenu::kBack ? std::max(pageDrawn_, 1) : selected_);
    // 0 highlights no item, so after a show only the selected item carries a frame.
    drawMenu(0);
    view_.update();
}

std::vector<DrawnItem> InfoHelpPanel::drawnItems() const
{
    std::vector<DrawnItem> items;
    for (int number = 1; number <= InfoMenu::kItems; ++number)
        items.push_back({ itemText(number), menu_.frame(number), number == selected_ });
    return items;
}

void InfoHelpPanel::layOutMenu()
{
    // Each size is the text's advance in the menu font by the font's full height, which is what
    // InfoMenu stacks its rows by.
    const QFontMetrics metrics(menuFont());
    std::array<QSize, InfoMenu::kItems> sizes;
    for (int number = 1; number <= InfoMenu::kItems; ++number)
        sizes.at(static_cast<std::size_t>(number - 1))
            = QSize(metrics.horizontalAdvance(itemText(number)), metrics.height());
    menu_.layOut(sizes);
}

void InfoHelpPanel::drawMenu(int highlighted)
{
    QPainter painter(&view_.surface());
    const QFont font = menuFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (int number = 1; number <= InfoMenu::kItems; ++number) {
        const QRect text = menu_.item(number);
        painter.setPen(number == highlighted ? kHighlightColour : kMenuColour);
        painter.drawText(QPoint(text.left(), text.top() + metrics.ascent()), itemText(number));
        drawFrame(painter, menu_.frame(number), number == selected_ ? kHighlightColour : Qt::white);
    }
}

void InfoHelpPanel::drawPage(int page)
{
    // Only a change of page hides the labels and erases the content area; drawing the same page
    // again paints over what is there.
    if (page != pageDrawn_) {
        placeLabels(false);
        QPainter painter(&view_.surface());
        // The erase starts one pixel left of contentX, so the rule at contentX − 10 survives.
        const QRect content(QPoint(menu_.contentX() - 1, 0), QPoint(view_.width() - 1, view_.height() - 1));
        eraseBackground(painter, content);
        pageDrawn_ = page;
    }
    const int x = menu_.contentX();
    switch (page) {
    case 1:
        drawOrvanPage();
        break;
    case 2:
        drawMarkedText(x, kPageTop, joinedTexts({ kHelpTexts[0], kHelpTexts[1] }));
        break;
    case 3:
        drawMarkedText(x, kPageTop, joinedTexts({ kInfoTexts[0], kInfoTexts[1] }));
        break;
    case 4:
        drawMarkedText(x, kPageTop, textOf(kKeysText));
        break;
    default:
        break;
    }
}

void InfoHelpPanel::drawOrvanPage()
{
    // The picture stands at the page's left edge, 5 pixels from the top.
    const QImage picture = resources::image(kPicture);
    {
        QPainter painter(&view_.surface());
        painter.drawImage(QPoint(menu_.contentX(), 5), picture);
    }
    // Runs after the picture is drawn; placeLabels lays the labels out below the picture's height.
    placeLabels(true);
}

void InfoHelpPanel::placeLabels(bool onPage)
{
    // controls_ ends up holding only the labels that are shown, so Tab can only reach visible
    // links.
    clearControls();
    const int lineHeight = QFontMetrics(faceFont(16)).height();
    // The labels start one line and 15 pixels below the picture's height; with a 200-pixel picture
    // and 19-pixel lines, the first label stands at y 234 and the next at 253.
    int y = resources::image(kPicture).height() + lineHeight + 15;
    for (auto& label : labels_) {
        if (!label)
            continue;
        // A label with neither prefix nor link text gets no row, so the labels after it move up.
        const bool empty = label->parts().prefix.isEmpty() && label->parts().link.isEmpty();
        if (!onPage || empty) {
            label->setGeometry(0, 0, 0, 0);
            label->hide();
            continue;
        }
        label->setGeometry(menu_.contentX(), y, label->textSize().width(), lineHeight);
        label->show();
        addControl(label.get());
        y += lineHeight;
    }
}

void InfoHelpPanel::drawMarkedText(int x, int y, const QString& text)
{
    QPainter painter(&view_.surface());
    // The line spacing comes from the view's font, as MarkedTextPainter computes it.
    MarkedTextPainter(view_.font()).draw(painter, x, y, text);
}

void InfoHelpPanel::mouseMove(QWidget*, Qt::KeyboardModifiers, int x, int y)
{
    // pointedAt measures across the whole column width, so pointing anywhere in a row selects that
    // item; the gaps between rows give 0, and the selection stays.
    const int pointed = menu_.pointedAt(QPoint(x, y));
    if (pointed != 0)
        select(pointed);
}

void InfoHelpPanel::select(int item)
{
    selected_ = item;
    // Selecting "Zurück" leaves the page on the surface as it is.
    if (item != InfoMenu::kBack)
        drawPage(item);
    // Every item is redrawn, so the frame of the item selected before is painted over in white.
    drawMenu(item);
    view_.update();
    // Zero-based, matching the order of drawnItems.
    view_.announceDrawnItem(item - 1);
}

bool InfoHelpPanel::setCursor(QWidget*, int x, int y)
{
    // The hand shows only over the selected item's own text; returning false leaves the cursor to
    // the caller.
    if (!menu_.isOn(selected_, QPoint(x, y)))
        return false;
    view_.setCursor(resources::cursor(kHandCursor));
    return true;
}

void InfoHelpPanel::leftButtonDown(QWidget*, Qt::KeyboardModifiers, int x, int y)
{
    // A click leaves only when "Zurück" is already selected, which the pointer moving onto it has
    // just done.
    if (selected_ == InfoMenu::kBack && menu_.isOn(InfoMenu::kBack, QPoint(x, y)))
        leave();
}

bool InfoHelpPanel::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        leave();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Shift+Tab may arrive either as Backtab or as Tab with Shift held.
        tabToLinks(key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier));
        return true;
    // The arrows go through the menu as the pointer does, so the pages are reached without a mouse.
    case Qt::Key_Up:
        // Up from item 1 wraps round to 5, and Down from 5 wraps round to 1, so "Zurück" is in the
        // cycle.
        select(selected_ == 1 ? InfoMenu::kItems : selected_ - 1);
        return true;
    case Qt::Key_Down:
        select(selected_ == InfoMenu::kItems ? 1 : selected_ + 1);
        return true;
    default:
        return false;
    }
}

bool InfoHelpPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    painter.fillRect(rectangle, colourOf(pictureBackground(frame_.state())));
    return true;
}

void InfoHelpPanel::tabToLinks(bool backwards)
{
    // The first Tab into the panel goes to the first link; from there on round the links.
    const bool inLinks
        = std::any_of(controls_.begin(), controls_.end(), [](QWidget* c) { return c->hasFocus(); });
    // Once a link has focus, Tab steps round the links; otherwise it focuses the control at
    // focused_. When no links are shown, which is the case on every page but 1, it does nothing.
    if (inLinks)
        focusNext(backwards);
    else if (!controls_.empty())
        controls_[static_cast<std::size_t>(focused_)]->setFocus(Qt::TabFocusReason);
}

void InfoHelpPanel::leave()
{
    // When information is shown, the information command 40004 is sent; otherwise the mode saved
    // before the information panel is set again.
    if (frame_.state().informationShown)
        frame_.command(kInformationCommand);
    else
        frame_.setViewMode(frame_.state().modeBeforeInformation);
}

} // namespace orvan::ui
