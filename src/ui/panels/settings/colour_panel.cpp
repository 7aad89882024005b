/*
 * The settings page for six colours and the monitor gamma. activate copies them from the frame
 * settings into the panel's own values. show builds the controls once, paints the labels and
 * swatches onto the view surface and places the buttons and the gamma field. A colour change edits
 * only the panel's copy, except for the two heading rows, which reach the frame at once. apply
 * writes all six colours in kApplyOrder and the parsed gamma to the frame and the store. Change
 * commands are matched by their position in kChangeCommands.
 */
#include "ui/panels/settings/colour_panel.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/setting_rules.h"
#include "ui/common/strip_pane.h"
#include "ui/common/ui_text.h"
#include "ui/common/user_dialogs.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_edit.h"
#include "ui/view/c_photo_view.h"

#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kChangeText = 32820;
constexpr int kGammaLabel = 33004;
constexpr int kOkText = 32865;
constexpr int kCancelText = 32819;
// Side of each colour swatch and width of the gamma field, in view pixels.
constexpr int kSwatchSize = 21;
constexpr int kGammaWidth = 40;

// One colour of the panel: its label, where the frame keeps it, and its stored name.
struct ColourRow {
    int labelId;
    // A pointer to a member, so that activate, apply and changeColour reach each colour of
    // FrameSettings by its row.
    std::uint32_t FrameSettings::*setting;
    const char* storedName;
};

// In display order.
constexpr std::array<ColourRow, ColourPanel::kRows> kColourRows { {
    { 32821, &FrameSettings::backgroundColor, "BackgroundColor" },
    { 32971, &FrameSettings::backgroundColor2, "BackgroundColor2" },
    { 32953, &FrameSettings::selectionTextColor, "SelectionTextColor" },
    { 32952, &FrameSettings::selectionBackgroundColor, "SelectionBackgroundColor" },
    { 32955, &FrameSettings::previewTextColor, "PreviewTextColor" },
    { 32954, &FrameSettings::previewBackgroundColor, "PreviewBackgroundColor" },
} };

// The order in which apply hands the colours to the frame and the store.
constexpr std::array<int, ColourPanel::kRows> kApplyOrder { 0, 1, 3, 2, 5, 4 };

// The heading's rows: their colour shows at once.
constexpr int kHeadingTextRow = 4;
constexpr int kHeadingBackgroundRow = 5;

// Store key under which apply writes the gamma.
const QString kGammaName = QStringLiteral("MonitorGamma");

} // namespace

ColourPanel::ColourPanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs)
    : SettingsPanel(view, frame)
    , dialogs_(std::move(dialogs))
{
}

ColourPanel::~ColourPanel() = default;

int ColourPanel::rowTop(int row) const
{
    // Three pairs: 2r apart within a pair, 2r + 10 between pairs.
    return 2 * rowHeight() * row + kMargin * (row / 2 + 1);
}

std::uint32_t ColourPanel::rowColour(int row) const
{
    // at() throws std::out_of_range for a row outside 0 to kRows - 1.
    return colours_.at(static_cast<std::size_t>(row));
}

int ColourPanel::labelColumnWidth() const
{
    int widest = 0;
    for (const ColourRow& row : kColourRows)
        widest = std::max(widest, textWidth(textOf(row.labelId)));
    // Leaves 20 pixels after the widest label; the swatches sit 10 pixels and the buttons 60
    // pixels to the right of that column.
    return widest + 20;
}

void ColourPanel::activate()
{
    const FrameState& state = frame_.state();
    // These are only copies: the frame keeps its colours until apply, except for the heading rows
    // in changeColour.
    for (int row = 0; row < kRows; ++row)
        colours_[static_cast<std::size_t>(row)]
            = state.settings.*kColourRows[static_cast<std::size_t>(row)].setting;
    gamma_ = state.settings.monitorGamma;
    clearControls();
    fillBackground();
}

void ColourPanel::show(const QString&)
{
    createControls();
    drawLabelsAndSwatches();
    const int r = rowHeight();
    const int x = labelColumnWidth();
    for (int row = 0; row < kRows; ++row)
        placeButton(*changeButtons_[static_cast<std::size_t>(row)], x + 60, rowTop(row) - 2);
    // The gamma field sits 12 row heights plus 30 down, which is below the sixth row; with
    // rowHeight 20 that is 270.
    gammaEdit_->setGeometry(textWidth(textOf(kGammaLabel)) + 20, 12 * r + 30, kGammaWidth, lineHeight());
    // The OK and Cancel buttons sit two row heights below the gamma row.
    const int buttonsTop = 14 * r + 30;
    const int pair = pairWidth();
    placeButton(*okButton_, kMargin, buttonsTop, pair);
    // geometry().right() is the last pixel inside OK, so the + 1 makes the gap exactly 20 pixels.
    placeButton(*cancelButton_, okButton_->geometry().right() + 1 + 20, buttonsTop, pair);
    view_.update();
    focusCurrent();
}

void ColourPanel::drawLabelsAndSwatches()
{
    const int x = labelColumnWidth();
    QPainter painter(&view_.surface());
    // The whole surface is erased first, so that a redraw after a change leaves no trace of the
    // old swatch.
    eraseBackground(painter, view_.surface().rect());
    for (int row = 0; row < kRows; ++row) {
        const int y = rowTop(row);
        writeLabel(painter, kMargin, y, textOf(kColourRows[static_cast<std::size_t>(row)].labelId));
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(colourOf(rowColour(row)));
        painter.drawRect(QRect(x + 10, y, kSwatchSize, kSwatchSize));
    }
    writeLabel(painter, kMargin, 12 * rowHeight() + 30, textOf(kGammaLabel));
}

void ColourPanel::createControls()
{
    // gammaEdit_ marks that the controls exist; apply and changeColour use it in the same way.
    if (gammaEdit_)
        return;
    static constexpr const char* kButtonNames[kRows] = { "colourFullScreen", "colourExplorer",
        "colourTreeText", "colourTreeBackground", "colourHeadingText", "colourHeadingBackground" };
    for (int row = 0; row < kRows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        auto& button = changeButtons_[index];
        button = makeButton(kChangeCommands[index], kChangeText, kButtonNames[index]);
        // Six buttons of one text: each is named after its colour.
        QString colour = textOf(kColourRows[index].labelId);
        // The label's last character is dropped before ": " and the button text are appended.
        colour.chop(1);
        button->setAccessibleName(colour + QStringLiteral(": ") + textOf(kChangeText));
    }
    gammaEdit_ = makeEdit(kGamma, kGammaLabel, "colourGamma");
    gammaEdit_->setAlignment(Qt::AlignRight);
    gammaEdit_->setText(gammaText(gamma_));
    okButton_ = makeButton(kOk, kOkText, "colourOk");
    cancelButton_ = makeButton(kCancel, kCancelText, "colourCancel");
}

void ColourPanel::deactivate()
{
    // Clearing gammaEdit_ turns apply and any pending changeColour into no-ops after the panel has
    // been left.
    for (auto& button : changeButtons_)
        button.reset();
    gammaEdit_.reset();
    okButton_.reset();
    cancelButton_.reset();
    clearControls();
    fillBackground();
}

void ColourPanel::apply()
{
    if (!gammaEdit_)
        return;
    FrameState& state = frame_.mutableState();
    SettingsAccess& store = frame_.settingsStore();
    for (const int row : kApplyOrder) {
        const ColourRow& colour = kColourRows[static_cast<std::size_t>(row)];
        state.settings.*colour.setting = rowColour(row);
        store.writeNumber(QString::fromLatin1(colour.storedName), rowColour(row));
    }
    // The gamma is taken from the field's text as it stands, not from gamma_.
    const int gamma = gammaFromText(gammaEdit_->text());
    // Every cached picture was decoded with the old gamma.
    if (gamma != gamma_)
        view_.forgetAllPictures();
    gamma_ = gamma;
    state.settings.monitorGamma = gamma;
    store.writeNumber(kGammaName, static_cast<std::uint32_t>(gamma));
}

bool ColourPanel::command(int id)
{
    // The position of id in kChangeCommands is the row whose colour is changed.
    const auto change = std::find(kChangeCommands.begin(), kChangeCommands.end(), id);
    if (change != kChangeCommands.end()) {
        changeColour(static_cast<int>(change - kChangeCommands.begin()));
        return true;
    }
    // Any other id is left to okOrCancel with this panel's OK and Cancel ids.
    return okOrCancel(id, kOk, kCancel);
}

void ColourPanel::leave()
{
    backToGeneralSettings();
}

void ColourPanel::changeColour(int row)
{
    const auto index = static_cast<std::size_t>(row);
    // The chooser opens with the row's current colour, and its result replaces the panel's copy.
    colours_[index] = referenceOf(dialogs_->chooseColour(colourOf(colours_[index])));
    // The chooser is modal: the panel may have been left meanwhile.
    if (!gammaEdit_)
        return;
    if (row == kHeadingTextRow || row == kHeadingBackgroundRow) {
        // The user sees the heading change while choosing; it stays for the run, also when the
        // panel is cancelled, but is stored only by OK.
        frame_.mutableState().settings.*kColourRows[index].setting = colours_[index];
        if (StripPane* strip = view_.strip())
            strip->redraw();
    }
    // The swatches are repainted from colours_, so the new colour shows at once.
    drawLabelsAndSwatches();
    view_.update();
}

} // namespace orvan::ui
