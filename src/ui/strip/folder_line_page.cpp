/*
 * Builds the overview's one-line heading by filling the picture count and folder path into a
 * loaded text pattern, then paints it on the preview background in the strip's surface.
 */
#include "ui/strip/folder_line_page.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/strip/c_pre_view.h"

#include <QPainter>

namespace orvan::ui {

namespace {
constexpr int kLineText = 33002;
}

FolderLinePage::FolderLinePage(CPreView& owner, FrameServices& frame)
    : StripPage(owner, frame)
{
    secondFont_ = faceFont(14);
}

QString FolderLinePage::lineFor(int count, const QString& folder)
{
    // Filled in one pass, so a "%s" or "%d" inside the folder name stays as it is.
    QString pattern = textOf(kLineText);
    // Each placeholder is located once in the pattern. For a pattern "%d in %s" with count 12 and
    // folder "/a", number is 0 and name is 6, giving "12" + " in " + "/a".
    const qsizetype number = pattern.indexOf(QStringLiteral("%d"));
    const qsizetype name = pattern.indexOf(QStringLiteral("%s"));
    // When "%d" is missing, "%s" is missing (then name is -1, below number) or "%s" comes first,
    // the pattern is returned with nothing filled in.
    if (number < 0 || name < number)
        return pattern;
    return pattern.left(number) + QString::number(count) + pattern.mid(number + 2, name - number - 2) + folder
        + pattern.mid(name + 2);
}

void FolderLinePage::draw()
{
    rectangle_ = owner_.clientRect();
    const FrameState& state = frame_.state();
    QPainter painter(&owner_.surface());
    painter.fillRect(rectangle_, colourOf(state.settings.previewBackgroundColor));
    writeText(painter, secondFont_, colourOf(state.settings.previewTextColor), 10, 6,
        lineFor(state.count(), state.folderPath));
    owner_.update();
}

} // namespace orvan::ui
