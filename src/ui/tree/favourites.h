#pragma once

#include <QString>

#include <vector>

namespace orvan::ui {

// One favourite folder: the name the user gave it, its folder path and its tree path.
struct Favourite {
    QString name;
    QString folderPath;
    QString treePath;
};

// The user's favourite folders in the order they were added, and their stored form: every
// string (name, folder path, tree path, name, ...) followed by "|". Owned by the folder tree.
class Favourites {
public:
    // Reads the stored form; an incomplete last triple is dropped.
    static Favourites parse(const QString& stored);
    QString serialise() const;

    const std::vector<Favourite>& entries() const { return entries_; }
    // Names compare exactly.
    const Favourite* find(const QString& name) const;
    // A "|" in any of the three strings would shift every later favourite when read back.
    static bool isStorable(const Favourite& favourite);
    // False (and nothing added) when the name exists or the favourite is not storable.
    bool add(Favourite favourite);
    void remove(const QString& name);

private:
    std::vector<Favourite> entries_;
};

} // namespace orvan::ui
