#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvan::ui::testing {

// A small folder tree with pictures (their bytes do not matter to the tree or the file
// operations):
//   Alpha/a1.jpg a2.jpg a3.jpg, Alpha/Innen/Tief/t.jpg, beta/b.jpg, Zeta/ (empty),
//   .versteckt/ (hidden), notiz.txt
class FolderFixture {
public:
    FolderFixture()
    {
        QDir dir(root.path());
        for (const char* folder : { "Alpha/Innen/Tief", "beta", "Zeta", ".versteckt" })
            dir.mkpath(QString::fromUtf8(folder));
        for (const char* file : { "Alpha/a1.jpg", "Alpha/a2.jpg", "Alpha/a3.jpg", "Alpha/Innen/Tief/t.jpg",
                 "beta/b.jpg", "notiz.txt" })
            write(QString::fromUtf8(file), QByteArray("bytes of ") + file);
    }

    bool write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString path(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? root.path() : root.filePath(relative);
    }
    // The tree path of a folder below the fixture's root, which is the tree's only top folder.
    QString treePath(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? root.path() + QLatin1Char('/')
                                  : root.path() + QLatin1Char('/') + relative + QLatin1Char('/');
    }

    QTemporaryDir root;
};

} // namespace orvan::ui::testing
