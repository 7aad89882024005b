#include "ui/controls/link_text.h"

namespace orvan::ui {

namespace {

// Walks a text once; every step stops at the end of the text.
class Cursor {
public:
    explicit Cursor(const QString& text)
        : text_(text)
    {
    }

    bool atEnd() const { return at_ >= text_.size(); }

    // The characters up to the first of `stops` (or the end), the cursor left on that character.
    QString takeUntil(QStringView stops)
    {
        const qsizetype start = at_;
        while (!atEnd() && !stops.contains(text_.at(at_)))
            ++at_;
        return text_.mid(start, at_ - start);
    }

    // Moves just past the first of `stops`; false when the text ends before one.
    bool skipPast(QStringView stops)
    {
        takeUntil(stops);
        if (atEnd())
            return false;
        ++at_;
        return true;
    }

    QString rest() const { return text_.mid(at_); }

private:
    const QString& text_;
    qsizetype at_ = 0;
};

} // namespace

LinkText parseLinkText(const QString& text)
{
    LinkText parts;
    Cursor cursor(text);
    parts.prefix = cursor.takeUntil(u"<");
    // The href's value starts after its "=" and the quote (or blank) that opens it.
    if (!cursor.skipPast(u"=") || !cursor.skipPast(u"\" "))
        return parts;
    parts.address = cursor.takeUntil(u"\">");
    if (!cursor.skipPast(u">"))
        return parts;
    parts.link = cursor.takeUntil(u"<");
    if (!cursor.skipPast(u">"))
        return parts;
    parts.suffix = cursor.rest();
    return parts;
}

} // namespace orvan::ui
