/*
 * Draws the red-eye heading as three stacked parts: the title, a line with the current step
 * number, and a word-wrapped block with that step's instructions. Each part starts below the last
 * by the height of the font used for it.
 */
#include "ui/strip/red_eye_heading_page.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/strip/c_pre_view.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvan::ui {

namespace {
constexpr int kTitleText = 33023;
constexpr int kStepText = 33036;
} // namespace

RedEyeHeadingPage::RedEyeHeadingPage(CPreView& owner, FrameServices& frame)
    : StripPage(owner, frame, textOf(kTitleText))
{
    titleFont_ = faceFont(24);
    secondFont_ = faceFont(14);
}

int RedEyeHeadingPage::instructionsFor(int step)
{
    // Steps 2 and 4 share one instruction text. Any step outside 2 to 5, including 1, zero or a
    // negative step, gets the default text.
    switch (step) {
    case 2:
    case 4:
        return 33032;
    case 3:
        return 33033;
    case 5:
        return 33035;
    default:
        return 33031;
    }
}

void RedEyeHeadingPage::draw()
{
    rectangle_ = owner_.clientRect();
    const FrameState& state = frame_.state();
    const QColor ink = colourOf(state.settings.previewTextColor);
    QPainter painter(&owner_.surface());
    painter.fillRect(rectangle_, colourOf(state.settings.previewBackgroundColor));
    writeText(painter, titleFont_, ink, 10, 10, title());
    // The step line starts one title-font height below the title's top at y 10.
    const int stepY = 10 + QFontMetrics(titleFont_).height();
    writeText(painter, secondFont_, ink, 10, stepY,
        textOf(kStepText).replace(QStringLiteral("%d"), QString::number(state.redEyeStep)));
    const QFont instructionFont = faceFont(12);
    const int top = stepY + QFontMetrics(secondFont_).height();
    // The box starts at x 10 and is rectangle_.right() - 20 wide. It is three instruction-font
    // lines high, so text that wraps past three lines is clipped.
    const QRect box(10, top, rectangle_.right() - 10 - 10, 3 * QFontMetrics(instructionFont).height());
    painter.setFont(instructionFont);
    // No pen is set here, so the instructions use the ink pen that the last writeText call left on
    // the painter.
    painter.drawText(
        box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, textOf(instructionsFor(state.redEyeStep)));
    owner_.update();
}

} // namespace orvan::ui
