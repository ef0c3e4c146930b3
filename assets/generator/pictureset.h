#pragma once
// Every picture of the game with the file name the resources give it.

#include <QImage>
#include <QList>
#include <QString>

struct NamedPicture {
    QString file;
    QImage image;
};

class PictureSet {
public:
    static QList<NamedPicture> paintAll();
    // Writes every picture into directory as PNG; false, with a message, on the first failure.
    static bool write(const QString& directory);
};
