/*
 * Reads and rewrites the user's mimeapps.list line by line. readLines loads it as UTF-8 lines.
 * setDefault changes or adds one entry in the [Default Applications] group and writes the whole
 * file back through QSaveFile. defaultFor walks the lines, tracks whether it is inside that group,
 * and returns the first entry whose key matches. A group header is any line that starts with '['
 * once trimmed.
 */
#include "app/mime_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvan::app {

namespace {

// setDefault looks for this header by exact line match, so a header with blanks around it is not
// found and a second group is appended; defaultFor compares trimmed lines.
const QString kGroup = QStringLiteral("[Default Applications]");

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing or unreadable file gives an empty list, and setDefault then writes a file holding
    // only the group. The empty piece after a final newline is dropped, so writing back with one
    // newline keeps the line count.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isGroupHeader(const QString& line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

// The key of a "key=value" line, without blanks around it.
QString keyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // For example, "image/png = a.desktop;" gives "image/png". A line without '=' gives an empty
    // key, which never equals a non-empty type.
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

} // namespace

QString MimeDefaults::listPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/mimeapps.list");
}

bool MimeDefaults::setDefault(const QString& listPath, const QString& mimeType, const QString& desktopFile)
{
    QStringList lines = readLines(listPath);
    const QString entry = mimeType + QLatin1Char('=') + desktopFile + QLatin1Char(';');
    const qsizetype group = lines.indexOf(kGroup);
    if (group < 0) {
        // Keeps a blank line between the last existing text and the new group.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(kGroup);
        lines.append(entry);
    } else {
        // end stops at the next header or at the end of the file, so only lines of this group are
        // searched.
        qsizetype end = group + 1;
        while (end < lines.size() && !isGroupHeader(lines.at(end)))
            ++end;
        qsizetype existing = -1;
        // Only the first line with the key is replaced; later lines with the same key stay as they
        // are.
        for (qsizetype i = group + 1; i < end && existing < 0; ++i) {
            if (keyOf(lines.at(i)) == mimeType)
                existing = i;
        }
        if (existing >= 0)
            lines[existing] = entry;
        else
            lines.insert(group + 1, entry);
    }
    if (!QDir().mkpath(QFileInfo(listPath).absolutePath()))
        return false;
    QSaveFile file(listPath);
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // QSaveFile replaces the file only on commit, so a failed open or short write leaves the old
    // file in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString MimeDefaults::defaultFor(const QString& listPath, const QString& mimeType)
{
    bool inGroup = false;
    for (const QString& line : readLines(listPath)) {
        if (isGroupHeader(line)) {
            inGroup = line.trimmed() == kGroup;
            continue;
        }
        if (inGroup && keyOf(line) == mimeType)
            return line.section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0).trimmed();
    }
    return QString();
}

} // namespace orvan::app
