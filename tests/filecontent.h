#pragma once
// Files read and written whole, for tests that look at what the game wrote.

#include <QByteArray>
#include <QFile>
#include <QTest>

// The file's bytes; a marker no saved game can hold when the file can't be read.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}
