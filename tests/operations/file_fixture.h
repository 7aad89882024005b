#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orvan::operations::testing {

// Writes `bytes` to `path`; the file operations treat pictures as plain bytes.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes of `path`, or a marker text when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The names in `folder`, hidden ones included, so that a left-over temporary file
// or a dangling link shows.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace orvan::operations::testing
