#pragma once

#include <QString>

#include <string>

namespace orvan::app {

// Where the transfer list file lives: "Orvan.db" next to the program when that folder is
// writable (a portable copy), else in the user's data folder; ORVAN_DATA_DIR overrides the folder.
QString transferListPath();

// A folder on a CD/DVD file system or a read-only mount: the list is not saved there.
bool onReadOnlyMedium(const QString& path);

// Paths as the upload side keeps them: the file system's own bytes.
std::string toFileBytes(const QString& path);
QString fromFileBytes(const std::string& bytes);

} // namespace orvan::app
