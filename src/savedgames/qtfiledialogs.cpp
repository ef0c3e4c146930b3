#include "savedgames/qtfiledialogs.h"

#include <QFileDialog>

QtFileDialogs::QtFileDialogs(QWidget* parent)
    : m_parent(parent)
{
}

std::optional<QString> QtFileDialogs::choose(Kind kind, const QString& start)
{
    // No title, filter or extension of our own: the dialogs name themselves "Open" and
    // "Save As", and a saved game may have any name.
    const QString path = kind == Kind::Open
        ? QFileDialog::getOpenFileName(m_parent, QString(), start)
        // A save adds a line to the end of the file, so Qt's question whether to replace an
        // existing one would be wrong.
        : QFileDialog::getSaveFileName(m_parent, QString(), start, QString(), nullptr,
                                       QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
