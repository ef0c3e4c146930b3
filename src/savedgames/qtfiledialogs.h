#pragma once
// The file dialogs on Qt's own Open and Save As dialogs.

#include "savedgames/filedialogs.h"
#include "savedgames/filetypesbyname.h"

#include <QPointer>
#include <QWidget>

class QtFileDialogs : public FileDialogs {
public:
    // parent: the window the dialogs belong to.
    explicit QtFileDialogs(QWidget* parent);

protected:
    std::optional<QString> choose(Kind kind, const QString& start) override;

private:
    QPointer<QWidget> m_parent;
    FileTypesByName m_fileTypes;
};
