#include "resources/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace {

using orvan::resources::text;

// True when the bytes form well-formed UTF-8 (no overlong forms, no surrogates): a text pasted in
// a legacy encoding would show as garbage in every widget.
bool isUtf8(std::string_view s)
{
    struct Form {
        unsigned char mask, lead;
        int length;
        unsigned min;
    };
    constexpr Form kForms[] = { { 0x80, 0x00, 1, 0 }, { 0xE0, 0xC0, 2, 0x80 }, { 0xF0, 0xE0, 3, 0x800 },
        { 0xF8, 0xF0, 4, 0x10000 } };
    size_t i = 0;
    while (i < s.size()) {
        const auto first = static_cast<unsigned char>(s[i]);
        const Form* form = nullptr;
        for (const auto& f : kForms) {
            if ((first & f.mask) == f.lead)
                form = &f;
        }
        if (!form || i + form->length > s.size())
            return false;
        unsigned code = first & static_cast<unsigned char>(~form->mask);
        for (int k = 1; k < form->length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < form->min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += form->length;
    }
    return true;
}

struct ExactCase {
    int id;
    std::string_view expected;
};

TEST(StringTable, TextsThatAreEasyToGetWrong)
{
    const ExactCase cases[] = {
        // A command string's tooltip follows its "\n"; the leading "\n" must survive.
        { 40002, "\nNächstes Bild" },
        { 40156, "\nÜbersichtsseite" },
        // Overlay button tips carry no "\n".
        { 40020, "Bild nach rechts drehen (R)" },
        // Embedded quotes and a line break between two %s.
        { 32788, "Das Bild \"%s\" konnte nicht nach\n\"%s\" verschoben werden." },
        { 33002, "%d Bild(er) in \"%s\"" },
        // ß and umlauts, and the spelling the program has always shown.
        { 32777, "Die Bildschirmauflösung muß mindestens 640x480 Bildpunkte oder höher sein." },
        { 32954, "Hintergrundfarbe der Überschift:" },
        // A single blank means "no tooltip" and must not be trimmed away.
        { 32837, " " },
        // The file dialog filter is split at "|"; the trailing "||" ends it.
        { 32893, "Bildbearbeitungsprogramm (*.exe) |*.exe|Alle Dateien (*.*)|*.*||" },
        { 33106, "Bild %d/%d für Index %d/%d erstellen." },
        // The same word under two numbers: a button and a heading.
        { 32911, "Umbenennen" },
        { 32908, "Umbenennen" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text(c.id), c.expected);
    }
}

// The marked-up renderer draws a run only when a newline follows it, so the help pages must end
// with "\n"; the service page ends without one on purpose (its last line is a link elsewhere).
TEST(StringTable, MarkedUpPagesEndAsTheRendererExpects)
{
    struct Case {
        int id;
        std::string_view begins;
        bool endsWithNewline;
    };
    const Case cases[] = {
        { 32779, "<h>Bildnavigation:</h>\n<b>Pfeiltasten/Mausrad:</b> Nächstes/vorheriges", true },
        { 32780, "\n<h>Bildübertragung:</h>\n", true },
        { 32843, "<h>Steuerungstasten:</h>\n\n<b>Strg+A</b>    <g>Startet", true },
        { 32781, "<h>Nutzen Sie unsere Online Photo Services!</h>\n", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto page = text(c.id);
        EXPECT_EQ(page.substr(0, c.begins.size()), c.begins);
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.back() == '\n', c.endsWithNewline);
    }
    EXPECT_NE(text(32780).find("\"<b>Bilder zum Orvanserver übertragen</b>\""), std::string_view::npos);
}

TEST(StringTable, LinkLinesHoldOneAnchor)
{
    for (const int id : { 33104, 33105 }) {
        SCOPED_TRACE(id);
        const std::string line(text(id));
        const auto open = line.find("<a href=\"");
        ASSERT_NE(open, std::string::npos);
        EXPECT_LT(open, line.find("\">", open));
        EXPECT_NE(line.find("</a>"), std::string::npos);
    }
    EXPECT_NE(text(33104).find("href=\"/register/\""), std::string_view::npos);
}

TEST(StringTable, UnknownNumbersGiveEmptyText)
{
    for (const int id : { 0, 1, -1, 32767, 40199, 99999, INT_MIN, INT_MAX }) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(text(id).empty());
    }
}

TEST(StringTable, EveryTextIsUtf8)
{
    for (int id = 32768; id <= 40300; ++id) {
        const auto t = text(id);
        if (!t.empty()) {
            EXPECT_TRUE(isUtf8(t)) << "string " << id;
        }
    }
}

} // namespace
