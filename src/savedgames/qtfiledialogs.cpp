#include "savedgames/qtfiledialogs.h"

#include <QFileDialog>
#include <QFileInfo>

QtFileDialogs::QtFileDialogs(QWidget* parent)
    : m_parent(parent)
{
}

std::optional<QString> QtFileDialogs::choose(Kind kind, const QString& start)
{
    const bool opening = kind == Kind::Open;
    // Made without the start path: the file named in it would be looked at, to select it, before
    // the dialog names file types our way.
    QFileDialog dialog(m_parent, opening ? QStringLiteral("Open") : QStringLiteral("Save As"));
    // Qt's own dialog, whatever the desktop offers: only in it can file types be named without
    // reading the files.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&m_fileTypes);
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A save adds a line to the end of the file, so Qt's question whether to replace an existing
    // one would be wrong. No filter and no extension: a saved game may have any name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !opening);
    if (!start.isEmpty()) {
        const QFileInfo startFile(start);
        if (startFile.absoluteDir().exists())
            dialog.setDirectory(startFile.absolutePath());
        dialog.selectFile(startFile.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front();
}
