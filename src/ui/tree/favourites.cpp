/*
 * Keeps the favourites in the order they were added and converts them to and from one string. Each
 * favourite is stored as three strings, each followed by "|". add refuses a duplicate name or any
 * string that contains "|", so a string written by serialise splits back into the same triples
 * when passed to parse.
 */
#include "ui/tree/favourites.h"

#include <QStringList>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr QChar kSeparator = QLatin1Char('|');

} // namespace

Favourites Favourites::parse(const QString& stored)
{
    // For example, "a|b|c|" splits into "a", "b", "c" and an empty last piece.
    QStringList strings = stored.split(kSeparator);
    // The text ends with "|", so the last piece is empty; a non-empty rest counts as a string.
    if (!strings.isEmpty() && strings.last().isEmpty())
        strings.removeLast();
    Favourites result;
    // Only complete triples are read. With five strings, one favourite is made and the last two
    // strings are dropped.
    for (qsizetype i = 0; i + 2 < strings.size(); i += 3)
        result.entries_.push_back({ strings.at(i), strings.at(i + 1), strings.at(i + 2) });
    return result;
}

QString Favourites::serialise() const
{
    QString text;
    for (const Favourite& favourite : entries_) {
        // Every string, including the last one, gets a trailing separator.
        for (const QString* part : { &favourite.name, &favourite.folderPath, &favourite.treePath })
            text += *part + kSeparator;
    }
    return text;
}

const Favourite* Favourites::find(const QString& name) const
{
    const auto found
        = std::find_if(entries_.begin(), entries_.end(), [&](const Favourite& f) { return f.name == name; });
    // The pointer refers into entries_, so a later add or remove may invalidate it.
    return found == entries_.end() ? nullptr : &*found;
}

bool Favourites::isStorable(const Favourite& favourite)
{
    return !favourite.name.contains(kSeparator) && !favourite.folderPath.contains(kSeparator)
        && !favourite.treePath.contains(kSeparator);
}

bool Favourites::add(Favourite favourite)
{
    // A duplicate is found by exact name comparison.
    if (find(favourite.name) || !isStorable(favourite))
        return false;
    entries_.push_back(std::move(favourite));
    return true;
}

void Favourites::remove(const QString& name)
{
    // Removes every entry with this name, and does nothing when none has it.
    std::erase_if(entries_, [&](const Favourite& f) { return f.name == name; });
}

} // namespace orvan::ui
