#pragma once
// How the file dialogs name and picture the files they list: from the names and the kinds of
// the files alone, never from their contents. Qt's own provider reads a file to tell its type,
// on the thread that runs the windows, and such a read may never end (a named pipe with no
// writer, or /proc/kmsg as root), which would freeze the whole game.

#include <QFileIconProvider>
#include <QMimeDatabase>

class FileTypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase m_types;
};
