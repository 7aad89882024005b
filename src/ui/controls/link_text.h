#pragma once

#include <QString>

namespace orvan::ui {

// A one-line text with one link written as an HTML anchor: `prefix<a href="address">link</a>suffix`.
struct LinkText {
    QString prefix;
    QString address;
    QString link;
    QString suffix;
    bool operator==(const LinkText&) const = default;
};

// Splits a link label's text into its parts. Without "<" the whole text is the prefix. A text that
// ends early (a missing ">" or closing tag) keeps the parts found up to there; a missing closing
// quote ends the address at the anchor's ">".
LinkText parseLinkText(const QString& text);

} // namespace orvan::ui
