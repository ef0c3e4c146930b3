#include "savedgames/filetypesbyname.h"

#include <QCoreApplication>
#include <QFileInfo>

// A QFileInfo asks the file system about the file (its kind, size, times) but never opens it.

QIcon FileTypesByName::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    return icon(File);
}

QString FileTypesByName::type(const QFileInfo& info) const
{
    // Qt's own words for these, so that a translation of Qt names them too.
    const auto qtWord = [](const char* word) { return QCoreApplication::translate("QAbstractFileIconProvider", word); };
    if (info.isRoot())
        return qtWord("Drive");
    if (info.isDir())
        return qtWord("Folder");
    if (info.isFile()) {
        const QMimeType mimeType = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
    }
    if (info.isSymLink())
        return qtWord("Shortcut");
    return qtWord("Unknown");
}
